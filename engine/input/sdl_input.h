// Desktop and touch-screen input from SDL events, fed into the input system.
//
// SDL touch events map to fingers (lowest free id first). On a desktop without a touch screen the mouse
// and keyboard stand in for the phone (desktop_controls() lists the mapping): left mouse is finger 0;
// right mouse or a held Shift puts finger 1 at the cursor (right mouse pressed while the left is held:
// finger 1 then moves along with finger 0, the two-finger rotation); while Shift holds finger 1, each
// left click puts one more finger down (0, then 2, 3, 4) that stays where it was let go until Shift is
// released, so five fingers can be held at once; the mouse wheel or Ctrl + drag pinch
// with two synthetic fingers around the screen centre; arrow keys tilt; S shakes; 1..6 turn the device; Esc
// is back; F1 toggles the help overlay. While a text field is being edited, keys type instead.
#pragma once

#include <array>
#include <map>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"

union SDL_Event;

namespace engine {

class desktop_input : public input_feeder {
public:
    explicit desktop_input(input_system& input);
    ~desktop_input() override;
    desktop_input(const desktop_input&) = delete;
    desktop_input& operator=(const desktop_input&) = delete;

    // Screen pixels per window pixel for mouse coordinates (1 when the renderer already maps them).
    void set_window_scale(vec2 scale) { window_scale_ = scale; }

    void handle(const SDL_Event& e, const screen_info& screen);

    // Called by the input system at the start of each frame: ends an idle wheel pinch.
    void feed(input_system& input, runtime& rt) override;

    static constexpr float pinch_start_spread = 200;  // pixels between the two synthetic fingers
    static constexpr float pinch_wheel_step = 12;     // pixels each finger moves per wheel notch
    static constexpr int pinch_idle_frames = 30;      // a wheel pinch lifts after this many quiet frames
    static constexpr int max_fingers = 5;             // Shift's finger and the clicks pinned beside it

private:
    enum class pinch_kind { none, wheel, drag };

    vec2 mouse_position(int x, int y) const;
    void start_pinch(pinch_kind kind, const screen_info& screen);
    void move_pinch(float spread);
    void end_pinch();
    bool* tilt_key(int keycode);  // the held flag of an arrow key, null for other keys
    void update_tilt();           // from portrait, or from upside down after key 2
    void cancel_all();
    int free_click_finger() const;  // the finger a Shift + click puts down, -1 when all are down
    void lift_pinned();             // Shift released: every finger a Shift + click left behind lifts

    struct pinned_finger {
        bool down = false;
        vec2 at;
    };

    input_system& input_;
    vec2 window_scale_{1, 1};
    vec2 cursor_;
    bool left_down_ = false;
    int left_finger_ = 0;     // the finger under the left button
    bool left_pins_ = false;  // pressed with Shift held: it stays down when the button is let go
    std::array<pinned_finger, max_fingers> pinned_{};  // by finger id; 1 is never used (Shift's own)
    bool right_finger_ = false;
    bool twin_finger_ = false;  // the right button went down while the left was held: finger 1 follows
    bool shift_finger_ = false;
    bool ctrl_held_ = false;
    vec2 second_finger_at_;

    pinch_kind pinch_ = pinch_kind::none;
    vec2 pinch_centre_;
    float pinch_spread_ = pinch_start_spread;
    float pinch_anchor_y_ = 0;
    int pinch_idle_ = 0;

    bool tilt_left_ = false, tilt_right_ = false, tilt_up_ = false, tilt_down_ = false;
    bool upside_down_ = false;  // the last turn key held the phone upside down: tilts lean from there

    std::map<long long, int> touch_fingers_;  // SDL finger id -> our finger id
};

}  // namespace engine
