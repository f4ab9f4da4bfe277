/*
 * Plays a parsed script into the input system, one frame at a time. The player registers as a
 * feeder: feed runs before the frame's snapshot and lets tick advance the current action, and
 * frame_end settles a pending expect. tick and its helpers are small state machines over shared
 * fields: k_ counts the frames spent on the current action, t0_ is the time its timed part began,
 * reached_ says its motion is complete, and held_ maps each finger that is down to its last
 * position. Once end has left the running state, feed and frame_end do nothing.
 */
#include "engine/input/script_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"

namespace engine {

namespace {
// Slack for rounding in the clock: a wait of 0.3 s is over at 0.2999995 s instead of costing
// another frame. Motions add it to their 0..1 fraction, not to seconds.
constexpr double time_epsilon = 1e-6;

// Short form of an action for failure messages; durations, pinch spreads and tilt values are left
// out.
std::string describe(const script_action& a) {
    using k = script_action::kind;
    switch (a.type) {
        case k::wait:
            return "wait";
        case k::frames:
            return "frames";
        case k::tap:
            return "tap " + a.from.text();
        case k::press:
            return "press " + a.from.text();
        case k::release:
            return "release";
        case k::drag:
            return "drag " + a.from.text() + " " + a.to.text();
        case k::stroke:
            // front and back need a non-empty path; parse_line refuses a stroke with fewer than
            // two targets.
            return "stroke " + a.path.front().text() + " ... " + a.path.back().text();
        case k::touch_down:
            return "touch down " + std::to_string(a.finger) + " " + a.from.text();
        case k::touch_move:
            return "touch move " + std::to_string(a.finger) + " " + a.from.text();
        case k::touch_up:
            return "touch up " + std::to_string(a.finger) + " " + a.from.text();
        case k::pinch:
            return "pinch " + a.from.text();
        case k::rotate:
            return "rotate " + a.from.text();
        case k::tilt:
            return "tilt";
        case k::shake:
            return "shake";
        case k::orient:
            return "orient " + std::string(orientation_name(a.orientation));
        case k::screenshot:
            return "screenshot " + a.file;
        case k::expect:
            return "expect " + std::string(expect_name(a.expect));
    }
    return "?";
}
// The point a fraction f (0..1) of the way along the polyline, by length.
vec2 point_along(const std::vector<vec2>& path, float f) {
    // path must hold at least one point, since this line reads the first one.
    if (path.size() < 2 || f <= 0) return path.front();
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    // For (0,0), (30,0), (30,10) the total is 40. f = 0.5 wants 20, which lies in the first
    // segment at 20/30, so (20,0). f = 0.9 wants 36; less 30 that leaves 6 of 10 in the second, so
    // (30,6).
    float want = total * std::min(f, 1.0f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        float len = distance(path[i - 1], path[i]);
        // Repeated points make segments of length zero, which are skipped to avoid dividing by
        // zero.
        if (want <= len && len > 0) return lerp(path[i - 1], path[i], want / len);
        want -= len;
    }
    // Reached when rounding leaves a little length over, or when all the points coincide.
    return path.back();
}
}  // namespace

// The input system keeps a plain pointer to this object, so it must stay alive at the same address
// while registered.
script_player::script_player(input_system& input, input_script script, script_hooks hooks)
    : input_(input), script_(std::move(script)), hooks_(std::move(hooks)) {
    input_.add_feeder(this);
}

// Script lines count from 1, so 0 can stand for no current line.
int script_player::current_line() const {
    return running() && index_ < script_.actions.size() ? script_.actions[index_].line : 0;
}

// The first call wins. state_ changes before the callback runs, so a call to end from inside
// on_end_ returns at once.
void script_player::end(run_state s) {
    if (state_ != run_state::running) return;
    state_ = s;
    // Fingers still down are cancelled, not lifted. This also covers a script that finishes
    // normally after a press with no release.
    for (auto& [finger, at] : held_) input_.feed_touch_cancel(finger);
    held_.clear();
    if (on_end_) on_end_(s == run_state::finished, error_);
}

void script_player::fail(const script_action& a, const std::string& why) {
    error_ = (script_.name.empty() ? "" : script_.name + ": ") + "line " + std::to_string(a.line) + ": " +
             describe(a) + ": " + why;
    end(run_state::failed);
}

// An empty result means fail has already been called, so the caller only has to stop. Actions
// resolve on their first frame and keep the point, so a drag does not follow an object that moves
// meanwhile.
std::optional<vec2> script_player::resolve(const script_target& t) {
    std::string why;
    std::optional<vec2> p;
    switch (t.type) {
        case script_target::kind::screen:
            return t.point;
        case script_target::kind::world:
            if (!hooks_.world_point) {
                why = "world targets need a camera";
                break;
            }
            p = hooks_.world_point(t.point, &why);
            break;
        case script_target::kind::object:
            if (!hooks_.object_point) {
                why = "object targets cannot be resolved in this run";
                break;
            }
            p = hooks_.object_point(t.path, &why);
            break;
    }
    // Blames the action at index_, so resolve may be called only while that action is being
    // ticked.
    if (!p) fail(script_.actions[index_], why.empty() ? "target not found" : why);
    return p;
}

// Called once per frame for the current action, with k_ at 0 on its first frame. occupied means
// this frame is used up; done lets the next action start within the same feed; stop means the run
// has ended.
script_player::step script_player::tick(const script_action& a) {
    using k = script_action::kind;
    // For actions that act once: they hold the script for that frame, so the next action's events
    // go into a later snapshot.
    auto first_frame_only = [&] { return k_ == 0 ? step::occupied : step::done; };
    switch (a.type) {
        case k::wait:
            if (k_ == 0) {
                t0_ = now_;
                return step::occupied;
            }
            // With a start at 10.0 and a wait of 0.5, a feed at 10.25 still waits and one at 10.5
            // moves on.
            return now_ - t0_ + time_epsilon >= a.seconds ? step::done : step::occupied;
        case k::frames:
            // frames 3 is occupied at k_ 0, 1 and 2 and done at 3, so the next action starts three
            // frames after this one did.
            return k_ < a.frames ? step::occupied : step::done;
        case k::tap:
        case k::press:
            // A tap goes down on its first frame, up on the second and is done on the third. A
            // press is done on its second frame and leaves the finger in held_ for a later
            // release.
            if (k_ == 0) {
                if (finger_down(0)) {
                    fail(a, "finger 0 is already down (release it first)");
                    return step::stop;
                }
                auto p = resolve(a.from);
                if (!p) return step::stop;
                from_ = *p;
                input_.feed_touch_down(0, from_);
                held_[0] = from_;
                return step::occupied;
            }
            if (a.type == k::tap && k_ == 1) {
                input_.feed_touch_up(0, from_);
                held_.erase(0);
                return step::occupied;
            }
            return step::done;
        case k::release:
            if (k_ == 0) {
                // Lifts finger 0 whichever action put it down, including touch down 0, at its last
                // known position.
                if (!finger_down(0)) {
                    fail(a, "no finger is pressed");
                    return step::stop;
                }
                input_.feed_touch_up(0, held_[0]);
                held_.erase(0);
            }
            return first_frame_only();
        case k::drag:
            if (k_ == 0) {
                if (finger_down(0)) {
                    fail(a, "finger 0 is already down (release it first)");
                    return step::stop;
                }
                auto p = resolve(a.from);
                if (!p) return step::stop;
                // Both ends are resolved before the finger goes down, so a bad end target fails
                // without a touch having started.
                auto q = resolve(a.to);
                if (!q) return step::stop;
                from_ = *p;
                to_ = *q;
                t0_ = now_;
                reached_ = false;
                input_.feed_touch_down(0, from_);
                held_[0] = from_;
                return step::occupied;
            }
            if (!reached_) {
                // A drag of 0.3 s is a third of the way after 0.1 s. Even if one frame outlasts
                // the whole drag, a move to the end point is still sent before the lift.
                double f = std::min(1.0, (now_ - t0_) / a.seconds + time_epsilon);
                // The last move uses to_ itself, so rounding in lerp cannot miss the end point.
                vec2 at = f >= 1.0 ? to_ : lerp(from_, to_, static_cast<float>(f));
                reached_ = f >= 1.0;
                input_.feed_touch_move(0, at);
                held_[0] = at;
                return step::occupied;
            }
            // The finger being down doubles as the mark that the lift is still due. Once it is
            // erased, the next tick falls through to done.
            if (finger_down(0)) {
                input_.feed_touch_up(0, to_);
                held_.erase(0);
                return step::occupied;
            }
            return step::done;
        case k::stroke:
            if (k_ == 0) {
                if (finger_down(0)) {
                    fail(a, "finger 0 is already down (release it first)");
                    return step::stop;
                }
                // stroke_ may still hold the points of an earlier stroke. All targets are resolved
                // before the touch starts, as for a drag.
                stroke_.clear();
                for (const script_target& t : a.path) {
                    auto p = resolve(t);
                    if (!p) return step::stop;
                    stroke_.push_back(*p);
                }
                t0_ = now_;
                reached_ = false;
                input_.feed_touch_down(0, stroke_.front());
                held_[0] = stroke_.front();
                return step::occupied;
            }
            if (!reached_) {
                double f = std::min(1.0, (now_ - t0_) / a.seconds + time_epsilon);
                // Progress goes by length, so the finger keeps one speed throughout instead of
                // spending equal time on each segment.
                vec2 at = point_along(stroke_, static_cast<float>(f));
                reached_ = f >= 1.0;
                input_.feed_touch_move(0, at);
                held_[0] = at;
                return step::occupied;
            }
            if (finger_down(0)) {
                input_.feed_touch_up(0, stroke_.back());
                held_.erase(0);
                return step::occupied;
            }
            return step::done;
        case k::touch_down:
        case k::touch_move:
        case k::touch_up:
            // Each touch line takes a frame of its own, so two touch down lines put their fingers
            // down one frame apart.
            if (k_ == 0) {
                bool down = finger_down(a.finger);
                if (a.type == k::touch_down && down) {
                    fail(a, "finger " + std::to_string(a.finger) + " is already down");
                    return step::stop;
                }
                // Moving or lifting needs a finger already in play; held_ is updated with every
                // event below so that this check stays true to what was fed.
                if (a.type != k::touch_down && !down) {
                    fail(a, "finger " + std::to_string(a.finger) + " is not down");
                    return step::stop;
                }
                auto p = resolve(a.from);
                if (!p) return step::stop;
                if (a.type == k::touch_down) {
                    input_.feed_touch_down(a.finger, *p);
                    held_[a.finger] = *p;
                } else if (a.type == k::touch_move) {
                    input_.feed_touch_move(a.finger, *p);
                    held_[a.finger] = *p;
                } else {
                    input_.feed_touch_up(a.finger, *p);
                    held_.erase(a.finger);
                }
            }
            return first_frame_only();
        case k::pinch:
            return tick_pinch(a);
        case k::rotate:
            return tick_rotate(a);
        case k::tilt:
            if (k_ == 0) input_.feed_accelerometer(a.tilt);
            return first_frame_only();
        case k::shake:
            if (k_ == 0) input_.feed_shake();
            return first_frame_only();
        case k::orient:
            // Both readings are fed together so that the reported orientation and the direction of
            // gravity agree.
            if (k_ == 0) {
                input_.feed_orientation(a.orientation);
                input_.feed_accelerometer(gravity_of(a.orientation));
            }
            return first_frame_only();
        case k::screenshot:
            // The hook runs during feed, so before the snapshot of this frame is taken.
            if (k_ == 0) {
                std::string why;
                if (!hooks_.screenshot) {
                    fail(a, "screenshots are not available in this run");
                    return step::stop;
                }
                if (!hooks_.screenshot(a.file, &why)) {
                    fail(a, why.empty() ? "could not take the screenshot" : why);
                    return step::stop;
                }
            }
            return first_frame_only();
        case k::expect:
            // Only arms the check. frame_end asks the hook, starting in this same frame, and sets
            // expect_passed_, which the next feed sees here.
            if (k_ == 0) {
                t0_ = now_;
                expect_due_ = true;
                expect_passed_ = false;
                return step::occupied;
            }
            return expect_passed_ ? step::done : step::occupied;
    }
    return step::done;
}

// On false it has already failed the script, so the caller just returns step::stop.
bool script_player::two_fingers_free(const script_action& a) {
    if (!finger_down(0) && !finger_down(1)) return true;
    fail(a, "fingers 0 and 1 must both be up");
    return false;
}

// Fingers 0 and 1 go down side by side around the target, FROM pixels apart, spread to TO pixels over
// the seconds given, and lift: the two synthetic fingers of the desktop pinch.
script_player::step script_player::tick_pinch(const script_action& a) {
    // A spread of 100 puts the fingers 50 pixels left and right of from_. held_ follows along, so
    // the lift and any cancel know both fingers.
    auto place = [&](float spread, bool down) {
        const vec2 half{spread * 0.5f, 0};
        if (down) {
            input_.feed_touch_down(0, from_ - half);
            input_.feed_touch_down(1, from_ + half);
        } else {
            input_.feed_touch_move(0, from_ - half);
            input_.feed_touch_move(1, from_ + half);
        }
        held_[0] = from_ - half;
        held_[1] = from_ + half;
    };
    if (k_ == 0) {
        if (!two_fingers_free(a)) return step::stop;
        auto p = resolve(a.from);
        if (!p) return step::stop;
        from_ = *p;
        t0_ = now_;
        reached_ = false;
        place(a.spread_from, true);
        return step::occupied;
    }
    if (!reached_) {
        double f = std::min(1.0, (now_ - t0_) / a.seconds + time_epsilon);
        reached_ = f >= 1.0;
        // Going from 100 to 200, half the time gives 150. The final frame uses spread_to exactly.
        place(reached_ ? a.spread_to : lerp(a.spread_from, a.spread_to, static_cast<float>(f)), false);
        return step::occupied;
    }
    // Both fingers go down and up together here, so finger 0 answers for the pair.
    if (finger_down(0)) {
        input_.feed_touch_up(0, held_[0]);
        input_.feed_touch_up(1, held_[1]);
        held_.erase(0);
        held_.erase(1);
        return step::occupied;
    }
    return step::done;
}

// Finger 0 presses the target, finger 1 comes down on the same spot a frame later, and both circle
// together for the seconds given, then lift: the desktop's left button held, then the right one, with
// the mouse circling.
script_player::step script_player::tick_rotate(const script_action& a) {
    constexpr float radius = 30;          // pixels
    constexpr double turn_seconds = 0.5;  // one circle
    if (k_ == 0) {
        if (!two_fingers_free(a)) return step::stop;
        auto p = resolve(a.from);
        if (!p) return step::stop;
        from_ = to_ = *p;
        input_.feed_touch_down(0, from_);
        held_[0] = from_;
        return step::occupied;
    }
    if (k_ == 1) {
        input_.feed_touch_down(1, from_);
        held_[1] = from_;
        // The clock starts with the second finger, so the seconds given cover the circling and not
        // the first press.
        t0_ = now_;
        reached_ = false;
        return step::occupied;
    }
    if (!reached_) {
        const double elapsed = now_ - t0_;
        // Tested before the move, so the frame that reaches the duration still moves the fingers
        // and the lift comes one frame later.
        reached_ = elapsed + time_epsilon >= a.seconds;
        const float angle = static_cast<float>(elapsed / turn_seconds * 2 * std::numbers::pi);
        // The circle passes through the target, with its centre 30 pixels to the left, so the
        // motion starts without a jump. After 0.125 s the angle is a quarter turn and the offset
        // is (-30, 30). The default of 1 s makes two circles.
        to_ = from_ + vec2{radius * (std::cos(angle) - 1), radius * std::sin(angle)};
        input_.feed_touch_move(0, to_);
        input_.feed_touch_move(1, to_);
        held_[0] = held_[1] = to_;
        return step::occupied;
    }
    if (finger_down(0)) {
        input_.feed_touch_up(0, to_);
        input_.feed_touch_up(1, to_);
        held_.erase(0);
        held_.erase(1);
        return step::occupied;
    }
    return step::done;
}

void script_player::feed(input_system&, runtime& rt) {
    if (!running()) return;
    // Read once per feed, so an action that ends and the one that starts in the same frame use the
    // same time.
    now_ = rt.time().unscaled_time;
    // When an action is done, the next gets its first tick at once with k_ back at 0, so no idle
    // frame falls between them.
    while (index_ < script_.actions.size()) {
        step s = tick(script_.actions[index_]);
        if (s == step::stop) return;
        if (s == step::occupied) {
            ++k_;
            return;
        }
        ++index_;
        k_ = 0;
    }
    // An empty script gets here on its first feed. Otherwise this is the feed after the last
    // action's final occupied frame.
    end(run_state::finished);
}

// Expectations are asked here and not in feed, so the hook is consulted after this frame's input
// has been taken.
void script_player::frame_end(runtime& rt) {
    if (!running() || index_ >= script_.actions.size()) return;
    const script_action& a = script_.actions[index_];
    if (expect_due_) {
        if (!hooks_.expect) {
            expect_due_ = false;
            fail(a, "nothing in this run can check expectations");
            return;
        }
        expect_outcome r = hooks_.expect(a.expect);
        // Pass and fail settle the check at once. Any other result leaves expect_due_ set, and the
        // hook is asked again next frame.
        if (r.result == expect_outcome::state::pass) {
            expect_due_ = false;
            expect_passed_ = true;
        } else if (r.result == expect_outcome::state::fail) {
            expect_due_ = false;
            fail(a, r.message.empty() ? "not met" : r.message);
        } else if (rt.time().unscaled_time - t0_ + time_epsilon >= expect_timeout) {
            expect_due_ = false;
            fail(a, "still not met after " + std::to_string(static_cast<int>(expect_timeout)) + " s" +
                        (r.message.empty() ? "" : ": " + r.message));
        }
    }
}

}  // namespace engine
