/*
 * Turns SDL mouse, keyboard, touch and window events into feed calls on the input system. handle()
 * takes one event at a time and updates the flags that say what holds which finger, while feed()
 * runs once a frame and only ages the wheel pinch. Finger 0 serves the left button or a pinch,
 * finger 1 the right button, Shift or a pinch, and real touches take ids from their own map.
 * Releases check those flags, so a button or key let go after cancel_all() feeds no second lift.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float tilt_degrees = 30;
}

desktop_input::desktop_input(input_system& input) : input_(input) {
    input_.add_feeder(this);
}
// Calls into the input system, so that must outlive this object.
desktop_input::~desktop_input() {
    input_.remove_feeder(this);
}

vec2 desktop_input::mouse_position(int x, int y) const {
    return {static_cast<float>(x) * window_scale_.x, static_cast<float>(y) * window_scale_.y};
}

// Both fingers go down level with the screen centre, 100 pixels to its left and right. The caller
// must have made sure that fingers 0 and 1 are free.
void desktop_input::start_pinch(pinch_kind kind, const screen_info& screen) {
    pinch_ = kind;
    pinch_centre_ = {screen.width * 0.5f, screen.height * 0.5f};
    pinch_spread_ = pinch_start_spread;
    pinch_idle_ = 0;
    input_.feed_touch_down(0, pinch_centre_ - vec2{pinch_spread_ * 0.5f, 0});
    input_.feed_touch_down(1, pinch_centre_ + vec2{pinch_spread_ * 0.5f, 0});
}

// The floor of 20 pixels keeps the fingers from meeting or crossing. The clamped value is what is
// stored, so a wheel notch outward from the floor takes effect at once: 20 becomes 44.
void desktop_input::move_pinch(float spread) {
    pinch_spread_ = std::max(20.0f, spread);
    input_.feed_touch_move(0, pinch_centre_ - vec2{pinch_spread_ * 0.5f, 0});
    input_.feed_touch_move(1, pinch_centre_ + vec2{pinch_spread_ * 0.5f, 0});
}

// Does nothing without a pinch, so callers need not check first. The fingers lift where
// move_pinch() last put them.
void desktop_input::end_pinch() {
    if (pinch_ == pinch_kind::none) return;
    input_.feed_touch_up(0, pinch_centre_ - vec2{pinch_spread_ * 0.5f, 0});
    input_.feed_touch_up(1, pinch_centre_ + vec2{pinch_spread_ * 0.5f, 0});
    pinch_ = pinch_kind::none;
}

bool* desktop_input::tilt_key(int keycode) {
    switch (keycode) {
        case SDLK_LEFT:
            return &tilt_left_;
        case SDLK_RIGHT:
            return &tilt_right_;
        case SDLK_UP:
            return &tilt_up_;
        case SDLK_DOWN:
            return &tilt_down_;
        default:
            return nullptr;
    }
}

// Builds a gravity vector of length 1 from the held arrows; opposite arrows cancel out. Right
// alone gives about (0.5, -0.87, 0), up alone (0, -0.87, -0.5), and with no arrow held it is (0,
// -1, 0), the upright phone.
void desktop_input::update_tilt() {
    float roll = static_cast<float>((tilt_right_ ? 1 : 0) - (tilt_left_ ? 1 : 0)) * tilt_degrees * deg_to_rad;
    float pitch = static_cast<float>((tilt_up_ ? 1 : 0) - (tilt_down_ ? 1 : 0)) * tilt_degrees * deg_to_rad;
    const float down = upside_down_ ? 1.0f : -1.0f;  // gravity's pull along the screen's y
    input_.feed_accelerometer(
        {std::sin(roll), down * std::cos(roll) * std::cos(pitch), -std::cos(roll) * std::sin(pitch)});
}

// Id 1 is skipped because Shift itself holds that finger. With 0 pinned and 2 still under the
// button, the next free id is 3.
int desktop_input::free_click_finger() const {
    for (int id = 0; id < max_fingers; ++id) {
        if (id == 1) continue;
        const bool held = pinned_[static_cast<std::size_t>(id)].down || (left_down_ && left_finger_ == id);
        if (!held) return id;
    }
    return -1;
}

void desktop_input::lift_pinned() {
    for (int id = 0; id < max_fingers; ++id) {
        pinned_finger& f = pinned_[static_cast<std::size_t>(id)];
        if (f.down) input_.feed_touch_up(id, f.at);
        f.down = false;
    }
}

// Used when the window loses focus, since the releases may then never arrive. A pinch is lifted,
// the other fingers are cancelled. Right button and Shift share finger 1 and never hold it
// together, so one cancel covers both.
void desktop_input::cancel_all() {
    end_pinch();
    if (left_down_) input_.feed_touch_cancel(left_finger_);
    if (right_finger_ || shift_finger_) input_.feed_touch_cancel(1);
    for (int id = 0; id < max_fingers; ++id) {
        pinned_finger& f = pinned_[static_cast<std::size_t>(id)];
        if (f.down) input_.feed_touch_cancel(id);
        f.down = false;
    }
    left_down_ = left_pins_ = right_finger_ = shift_finger_ = twin_finger_ = false;
    for (auto& [sdl_id, finger] : touch_fingers_) input_.feed_touch_cancel(finger);
    touch_fingers_.clear();
}

void desktop_input::feed(input_system&, runtime&) {
    // Wheel events have no release, so quiet frames end the pinch. Each notch resets the count,
    // and the 31st feed() after the last one lifts the fingers. A Ctrl + drag pinch waits for its
    // button instead.
    if (pinch_ == pinch_kind::wheel && ++pinch_idle_ > pinch_idle_frames) end_pinch();
}

void desktop_input::handle(const SDL_Event& e, const screen_info& screen) {
    // Finger 1 has three possible holders: right button, Shift or a pinch. Each of them starts
    // only when this is true, so finger 1 is never put down twice.
    bool second_free = !right_finger_ && !shift_finger_ && pinch_ == pinch_kind::none;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL can also report a touch as a mouse event. Those copies are dropped here, as
            // mouse-made touches are under SDL_FINGERDOWN, or one contact would be fed twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            cursor_ = mouse_position(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                // A wheel pinch still waiting out its idle frames holds finger 0, which the click
                // needs.
                if (pinch_ == pinch_kind::wheel) end_pinch();
                if (ctrl_held_ && second_free && !left_down_) {
                    start_pinch(pinch_kind::drag, screen);
                    pinch_anchor_y_ = cursor_.y;
                } else if (pinch_ == pinch_kind::none && !left_down_) {
                    const int id = shift_finger_ ? free_click_finger() : 0;
                    if (id < 0) break;  // five fingers are down already
                    left_down_ = true;
                    left_finger_ = id;
                    left_pins_ = shift_finger_;
                    input_.feed_touch_down(id, cursor_);
                }
            } else if (e.button.button == SDL_BUTTON_RIGHT && second_free) {
                right_finger_ = true;
                // Decided once, at the press: a left button pressed after the right one leaves
                // finger 1 where it is.
                twin_finger_ = left_down_;
                second_finger_at_ = cursor_;
                input_.feed_touch_down(1, cursor_);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const vec2 was = cursor_;
            cursor_ = mouse_position(e.motion.x, e.motion.y);
            if (pinch_ == pinch_kind::drag) {
                // Measured from where the drag began, not from the last event, so the floor in
                // move_pinch() adds no drift. Window y grows downward: moving the cursor up 50
                // pixels gives a spread of 250.
                move_pinch(pinch_start_spread + (pinch_anchor_y_ - cursor_.y));
            } else if (left_down_) {
                input_.feed_touch_move(left_finger_, cursor_);
                if (twin_finger_) {
                    // Finger 1 takes the same step as the cursor, which keeps its distance to
                    // finger 0.
                    second_finger_at_ += cursor_ - was;
                    input_.feed_touch_move(1, second_finger_at_);
                }
            } else if (right_finger_) {
                second_finger_at_ = cursor_;
                input_.feed_touch_move(1, cursor_);
            } else {
                // With no finger down, the motion is only a hover.
                input_.feed_pointer_position(cursor_);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            cursor_ = mouse_position(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (pinch_ == pinch_kind::drag)
                    end_pinch();
                else if (left_down_ && left_pins_)
                    pinned_[static_cast<std::size_t>(left_finger_)] = {true, cursor_};
                else if (left_down_)
                    input_.feed_touch_up(left_finger_, cursor_);
                left_down_ = false;
                left_pins_ = false;
                twin_finger_ = false;
            } else if (e.button.button == SDL_BUTTON_RIGHT && right_finger_) {
                right_finger_ = false;
                twin_finger_ = false;
                input_.feed_touch_up(1, second_finger_at_);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || left_down_ || pinch_ == pinch_kind::drag) break;
            if (pinch_ == pinch_kind::none) {
                if (!second_free) break;
                start_pinch(pinch_kind::wheel, screen);
            }
            int notches = e.wheel.y;
            // SDL reports a flipped wheel with its sign reversed, so this restores the usual
            // direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // Both fingers move one step, so a notch changes the spread by 24: from 200 to 224,
            // each finger 112 from the centre.
            move_pinch(pinch_spread_ + 2.0f * pinch_wheel_step * static_cast<float>(notches));
            pinch_idle_ = 0;
            break;
        }
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            int id = 0;
            // Ids are reused: with 0 and 1 down, lifting 0 makes the next touch 0 again. SDL's own
            // finger ids can be any number.
            while (std::any_of(touch_fingers_.begin(), touch_fingers_.end(),
                               [&](const auto& kv) { return kv.second == id; }))
                ++id;
            touch_fingers_[e.tfinger.fingerId] = id;
            // SDL gives touch positions as fractions of the window, so they are scaled by the
            // screen size and not by window_scale_.
            input_.feed_touch_down(id, {e.tfinger.x * screen.width, e.tfinger.y * screen.height});
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = touch_fingers_.find(e.tfinger.fingerId);
            // The finger is unknown after cancel_all() has cleared the map; the rest of its touch
            // is ignored.
            if (it == touch_fingers_.end()) break;
            input_.feed_touch_move(it->second, {e.tfinger.x * screen.width, e.tfinger.y * screen.height});
            break;
        }
        case SDL_FINGERUP: {
            auto it = touch_fingers_.find(e.tfinger.fingerId);
            if (it == touch_fingers_.end()) break;
            input_.feed_touch_up(it->second, {e.tfinger.x * screen.width, e.tfinger.y * screen.height});
            touch_fingers_.erase(it);
            break;
        }
        case SDL_TEXTINPUT:
            if (input_.text_editing()) input_.feed_text(e.text.text);
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_LCTRL || k == SDLK_RCTRL) ctrl_held_ = true;
            if (k == SDLK_F1 && !e.key.repeat) {
                input_.feed_help_toggle();
                break;
            }
            // Ctrl and F1 are handled above and so work during editing too. Other keys stop here,
            // so typing an s does not shake; the characters themselves arrive as SDL_TEXTINPUT.
            if (input_.text_editing()) {
                if (k == SDLK_BACKSPACE)
                    input_.feed_edit_key(edit_key::backspace);
                else if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
                    input_.feed_edit_key(edit_key::enter);
                else if (k == SDLK_ESCAPE)
                    input_.feed_edit_key(edit_key::escape);
                break;
            }
            if (bool* held = tilt_key(k)) {
                *held = true;
                update_tilt();
                break;
            }
            if (e.key.repeat) break;
            if (k == SDLK_ESCAPE)
                input_.feed_back();
            else if (k == SDLK_s)
                input_.feed_shake();
            else if (k >= SDLK_1 && k <= SDLK_6) {
                // Relies on device_orientation listing its values in key order from portrait: key
                // 3 is portrait + 2.
                auto o = static_cast<device_orientation>(static_cast<int>(device_orientation::portrait) +
                                                         (k - SDLK_1));
                // Forgetting the held arrows lets the new orientation start from its plain
                // gravity, and their later release then feeds no tilt over it.
                tilt_left_ = tilt_right_ = tilt_up_ = tilt_down_ = false;
                upside_down_ = o == device_orientation::portrait_upside_down;
                input_.feed_orientation(o);
                input_.feed_accelerometer(gravity_of(o));
            } else if ((k == SDLK_LSHIFT || k == SDLK_RSHIFT) && second_free) {
                shift_finger_ = true;
                second_finger_at_ = cursor_;
                input_.feed_touch_down(1, cursor_);
            }
            break;
        }
        case SDL_KEYUP: {
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_LCTRL || k == SDLK_RCTRL) ctrl_held_ = false;
            if (bool* held = tilt_key(k)) {
                // Key-ups are handled during editing as well, so an arrow held when editing began
                // does not stay stuck.
                if (*held) {
                    *held = false;
                    update_tilt();
                }
            } else if ((k == SDLK_LSHIFT || k == SDLK_RSHIFT) && shift_finger_) {
                shift_finger_ = false;
                input_.feed_touch_up(1, second_finger_at_);
                lift_pinned();
                left_pins_ = false;  // a finger still under the button lifts with the button
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel_all();
            break;
        default:
            break;
    }
}

}  // namespace engine
