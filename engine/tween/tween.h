// Tweens: something that moves over time, with an ease, a delay, loops and callbacks. The tween_manager
// creates them and advances them once a frame; game code chains the settings on the tween& it gets back
// and keeps a handle<tween> to control the tween later (the handle empties once the tween is killed, or
// finished and dropped).
//
// Timing: a tween created (or restarted) during a frame is first advanced in the next frame, so a tween
// of d seconds started at game time T lands exactly on its end value at T + d. Its start values are read
// when its delay is over; restart() rewinds to those same values.
//
// Callbacks: on_step runs right after the tween has moved. on_complete (and a sequence's callbacks)
// run after every tween of the frame has moved, in the order the tweens were created (inside a sequence,
// a callback placed at a point comes after the tweens that end before it). A callback may create, restart or
// kill tweens; a tween killed by an earlier callback of the same frame gets no callback of its own. Callbacks
// given an owner run only while it exists, and a tween whose target is gone dies silently, without any
// callback.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

class tween_manager;
class sequence;

// restart: every loop runs from the start to the end; yoyo: odd loops run back from the end to the
// start along the same curve.
enum class loop_type { restart, yoyo };

// A callback that runs only while its owner exists (no owner: always).
class tween_callback {
public:
    void set(const tracked* owner, std::function<void()> fn);
    void run();
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    std::function<void()> fn_;
    std::shared_ptr<const life_token> owner_;
    bool owned_ = false;
};

class tween : public tracked {
public:
    tween(const tween&) = delete;
    tween& operator=(const tween&) = delete;
    ~tween() override;

    // Settings, chained while building.
    tween& ease(engine::ease e);
    tween& delay(float seconds);
    // count loops in all, -1 for endless (an endless tween inside a sequence runs once).
    tween& loops(int count, loop_type type = loop_type::restart);
    // Advance with the unscaled frame time.
    tween& unscaled(bool on = true);
    // Also die with this owner (the target's owner is always tied).
    tween& link(const tracked* owner);
    // Off: a finished tween stays, at its end, until killed or restarted.
    tween& auto_kill(bool on);
    tween& on_complete(const tracked* owner, std::function<void()> fn);
    tween& on_complete(std::function<void()> fn) { return on_complete(nullptr, std::move(fn)); }
    tween& on_step(const tracked* owner, std::function<void()> fn);
    tween& on_step(std::function<void()> fn) { return on_step(nullptr, std::move(fn)); }

    // Control. Inside a sequence these act on the outermost sequence.
    // complete: jump to the end first (an endless tween finishes the loop it is in) and call on_complete.
    void kill(bool complete = false);
    // Rewinds to the start values and plays again from the beginning (delay included).
    void restart();
    void pause();
    void play();

    bool is_active() const;    // not killed; a finished tween kept by auto_kill(false) is active
    bool is_playing() const;   // active, not paused and not finished
    bool is_complete() const;  // reached its end
    float duration() const;    // one loop, without the delay
    float elapsed() const;     // since the start, delay included
    int completed_loops() const;
    engine::ease easing() const { return ease_; }

protected:
    tween(tween_manager& manager, engine::ease e);

    static constexpr double epsilon = 1e-6;

    // Length of one loop in seconds.
    virtual double span() const = 0;
    // Reads the start values, once, when the tween first starts.
    virtual void capture() {}
    // Shows the eased progress `to` (0..1 of one loop, possibly beyond for overshooting eases), coming
    // from `from`. Silent moves run no callbacks.
    virtual void seek(double from, double to, bool silent) = 0;
    // Puts the target back at the start values.
    virtual void to_start() = 0;
    // A loop begins, going forward (sequences run their callbacks at 0).
    virtual void loop_begins() {}
    virtual bool targets_alive() const;
    virtual bool targets(const tracked* target) const;

    tween_manager& manager() const { return *manager_; }
    tween& root();
    const tween& root() const;
    bool cancelled() const { return root().cancelled_; }

    // Timeline positions include the delay; total() is +inf for endless tweens.
    double total() const;
    // Forward to `target` (fires completions and callbacks unless silent).
    void advance_to(double target, bool silent);
    // Back to `target` (silent); a negative target rewinds to the start.
    void retreat_to(double target);
    // Back to the start values, position 0, not finished.
    void rewind();

private:
    friend class tween_manager;
    friend class sequence;

    int loop_count() const;  // -1: endless
    bool forward_loop(long k) const { return loop_type_ == loop_type::restart || k % 2 == 0; }
    void seek_loop(long k, double from, double to, bool silent);
    void complete_now();
    void remove();

    tween_manager* manager_;
    sequence* parent_ = nullptr;
    engine::ease ease_;
    double delay_ = 0;
    int loops_ = 1;
    loop_type loop_type_ = loop_type::restart;
    bool unscaled_ = false;
    bool auto_kill_ = true;
    bool paused_ = false;
    bool captured_ = false;   // start values read
    bool running_ = false;    // past the delay in the current play
    bool done_ = false;       // at the end
    bool removed_ = false;    // killed or dropped; freed by the manager
    bool cancelled_ = false;  // killed without completing: pending callbacks are dropped
    double position_ = 0;
    long loop_ = 0;
    long start_frame_ = 0;
    unsigned plays_ = 0;  // counts rewinds
    std::shared_ptr<const life_token> link_;
    tween_callback complete_;
    tween_callback step_;
};

using tween_handle = handle<tween>;

}  // namespace engine
