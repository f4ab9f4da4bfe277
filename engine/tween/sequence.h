// Sequences: tweens and callbacks placed on one timeline, played as a single tween (delay, loops, ease,
// kill, restart). Build a sequence before it starts, in the frame it was created:
//
//   tm.sequence()
//       .append(tm.scale(panel, {1.25f, 1.15f, 1.15f}, 0.25f).ease(ease::OutSine))
//       .append(tm.scale(panel, 1.0f, 0.25f).ease(ease::OutBack))
//       .append_callback(this, [this] { shown(); });
//
// append places a tween at the end of the timeline, join at the start of the item placed last (the two
// run side by side), insert at a given time; give a tween its own delay and loops before placing it.
// Each tween reads its start values when the timeline reaches it. A sequence's own ease (Linear unless set)
// reshapes its whole timeline; its tweens' own unscaled and pause settings are not used. Callbacks run when
// the timeline passes them going forward, after the tweens that end before them. A sequence is on every
// target of its tweens, and dies when one of them is gone.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class sequence final : public tween {
public:
    explicit sequence(tween_manager& manager);
    ~sequence() override;

    sequence& append(tween& t);
    sequence& join(tween& t);
    sequence& insert(float at, tween& t);
    sequence& append_interval(float seconds);
    sequence& append_callback(const tracked* owner, std::function<void()> fn);
    sequence& append_callback(std::function<void()> fn) { return append_callback(nullptr, std::move(fn)); }
    sequence& insert_callback(float at, const tracked* owner, std::function<void()> fn);

    // The settings of every tween, returning the sequence.
    sequence& ease(engine::ease e) {
        tween::ease(e);
        return *this;
    }
    sequence& delay(float seconds) {
        tween::delay(seconds);
        return *this;
    }
    sequence& loops(int count, loop_type type = loop_type::restart) {
        tween::loops(count, type);
        return *this;
    }
    sequence& unscaled(bool on = true) {
        tween::unscaled(on);
        return *this;
    }
    sequence& link(const tracked* owner) {
        tween::link(owner);
        return *this;
    }
    sequence& auto_kill(bool on) {
        tween::auto_kill(on);
        return *this;
    }
    sequence& on_complete(const tracked* owner, std::function<void()> fn) {
        tween::on_complete(owner, std::move(fn));
        return *this;
    }
    sequence& on_complete(std::function<void()> fn) { return on_complete(nullptr, std::move(fn)); }
    sequence& on_step(const tracked* owner, std::function<void()> fn) {
        tween::on_step(owner, std::move(fn));
        return *this;
    }
    sequence& on_step(std::function<void()> fn) { return on_step(nullptr, std::move(fn)); }

private:
    friend class tween_manager;

    struct item {
        std::unique_ptr<tween> t;
        double at;
    };
    struct cue {
        double at;
        tween_callback fn;
    };

    double span() const override { return length_; }
    void seek(double from, double to, bool silent) override;
    void to_start() override;
    void loop_begins() override;
    bool targets_alive() const override;
    bool targets(const tracked* target) const override;

    void advance_items(double at, bool silent);
    bool open(const char* what) const;  // still being built; logs why not
    void place(double at, tween& t);
    void run_cue(std::size_t index) { cues_[index].fn.run(); }

    std::vector<item> items_;  // by start time, then by order of placing
    std::vector<cue> cues_;
    double length_ = 0;
    double last_at_ = 0;
};

}  // namespace engine
