// The script player: runs an input script through the input system's feed functions, the same way real
// events arrive, one action per frame with the timing the action implies.
//
//   wait S        no input until S seconds have passed        frames N   no input for N frames
//   tap T         finger 0 down, one frame, up                 press T    finger 0 down (held)
//   release       finger 0 up where it is                      drag A B S finger 0 down at A, moved to B
//                                                                          over S seconds, then up
//   stroke A B .. S finger 0 down at A, drawn through every point at an even speed over S seconds, up
//   touch ...     one event of finger ID                       tilt/shake/orient: device motion
//   pinch T A B S fingers 0 and 1 around T, A pixels apart,    rotate T S finger 0 on T, finger 1 on it
//                 spread to B over S seconds, then up                      a frame later, both circling
//                                                                          for S seconds, then up
//   screenshot F  the app's screenshot hook, in a frame of     expect X   the app's verdict hook, checked
//                 its own without input                                    after each frame until it passes
//
// Targets are resolved through hooks when the action runs (the UI module provides the usual ones). A
// failed expectation, an unresolvable target or a misuse (release without a press) stops the script with
// a message naming the line; fingers the script holds are then cancelled.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"

namespace engine {

struct expect_outcome {
    enum class state { pass, fail, pending };
    state result = state::pending;
    std::string message;

    static expect_outcome pass() { return {state::pass, {}}; }
    static expect_outcome fail(std::string why) { return {state::fail, std::move(why)}; }
    static expect_outcome pending(std::string why = {}) { return {state::pending, std::move(why)}; }
};

struct script_hooks {
    // Screen point of an object path; nullopt with the reason in *error.
    std::function<std::optional<vec2>(std::string_view path, std::string* error)> object_point;
    // Screen point of a world point.
    std::function<std::optional<vec2>(vec2 world, std::string* error)> world_point;
    // Called at the start of the screenshot's frame, which feeds no input: the picture is that frame as
    // drawn (a renderer writes it at the frame's end). False with the reason in *error.
    std::function<bool(const std::string& file, std::string* error)> screenshot;
    std::function<expect_outcome(expect_kind)> expect;
};

class script_player : public system, public input_feeder {
public:
    // The player registers itself with `input`, which must not run frames after the player is gone.
    script_player(input_system& input, input_script script, script_hooks hooks = {});

    script_hooks& hooks() { return hooks_; }
    // Called once when the script has run to its end (ok) or stopped on an error.
    void set_on_end(std::function<void(bool ok, const std::string& error)> fn) { on_end_ = std::move(fn); }
    // How long an expectation may stay pending before it fails (game seconds).
    double expect_timeout = 10;

    bool running() const { return state_ == run_state::running; }
    bool finished() const { return state_ == run_state::finished; }
    bool failed() const { return state_ == run_state::failed; }
    const std::string& error() const { return error_; }
    // The line of the action in progress (0 when none).
    int current_line() const;

    void feed(input_system& input, runtime& rt) override;
    void frame_end(runtime& rt) override;

private:
    enum class run_state { running, finished, failed };
    enum class step { occupied, done, stop };

    step tick(const script_action& a);
    step tick_pinch(const script_action& a);
    step tick_rotate(const script_action& a);
    bool two_fingers_free(const script_action& a);
    std::optional<vec2> resolve(const script_target& t);
    bool finger_down(int finger) const { return held_.count(finger) > 0; }
    void fail(const script_action& a, const std::string& why);
    void end(run_state s);

    input_system& input_;
    input_script script_;
    script_hooks hooks_;
    std::function<void(bool, const std::string&)> on_end_;

    run_state state_ = run_state::running;
    std::string error_;
    std::size_t index_ = 0;
    long k_ = 0;  // frames since the current action started
    double now_ = 0;
    double t0_ = 0;
    vec2 from_, to_;
    std::vector<vec2> stroke_;  // the stroke in progress, in screen pixels
    bool reached_ = false;
    std::map<int, vec2> held_;  // fingers the script holds down

    bool expect_due_ = false;
    bool expect_passed_ = false;
};

}  // namespace engine
