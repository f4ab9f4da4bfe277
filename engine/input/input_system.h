// The input system: this frame's touches, primary pointer, accelerometer, device orientation, shake and
// keys, as one consistent snapshot taken at the start of every frame from the events fed since the last.
//
// Sources (SDL event translation, scripted input) call the feed_* functions at any time; frame_begin
// applies them. A frame sees at most one began or ended per finger: later events of that finger wait for
// the next frame, so a quick click still shows a began frame and an ended frame. Positions are screen
// pixels, y down, origin top-left. Finger 0 is the primary pointer (the left mouse button on a desktop).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class runtime;
class input_system;

enum class touch_phase { began, moved, stationary, ended, cancelled };

struct touch {
    int finger_id = 0;
    touch_phase phase = touch_phase::began;
    vec2 position;        // screen pixels
    vec2 delta;           // movement since the last frame
    vec2 start_position;  // where the finger went down
};

enum class device_orientation {
    unknown,
    portrait,
    portrait_upside_down,
    landscape_left,
    landscape_right,
    face_up,
    face_down
};

template <>
struct enum_names<device_orientation> {
    static constexpr std::array names{"unknown",        "portrait",        "portrait_upside_down",
                                      "landscape_left", "landscape_right", "face_up",
                                      "face_down"};
};

std::string_view orientation_name(device_orientation o);
std::optional<device_orientation> orientation_from_name(std::string_view name);
// Gravity as the accelerometer reads it (in g) with the device resting in that orientation.
vec3 gravity_of(device_orientation o);

// Keys that edit a focused text field.
enum class edit_key { backspace, enter, escape };

// One piece of keyboard input for a text field, in the order typed: text, or an edit key.
struct typed_input {
    std::string text;
    std::optional<edit_key> key;
};

// Something that feeds events at the start of each frame, just before the snapshot is taken.
class input_feeder {
public:
    virtual ~input_feeder() = default;
    virtual void feed(input_system& input, runtime& rt) = 0;
};

class input_system : public system {
public:
    static input_system* of(runtime& rt);

    // ---- sources ----
    void feed_touch_down(int finger, vec2 position);
    void feed_touch_move(int finger, vec2 position);
    void feed_touch_up(int finger, vec2 position);
    void feed_touch_cancel(int finger);
    // Pointer position without a press (mouse hover).
    void feed_pointer_position(vec2 position);
    void feed_accelerometer(vec3 g);
    void feed_orientation(device_orientation o);
    // A short burst of strong acceleration, as a shaken phone reads.
    void feed_shake();
    void feed_back();
    void feed_help_toggle();
    void feed_text(std::string_view utf8);
    void feed_edit_key(edit_key k);

    void add_feeder(input_feeder* f);
    void remove_feeder(input_feeder* f);

    // Takes this frame's snapshot (frame_begin does this; tests without a runtime call it directly).
    void advance();
    void frame_begin(runtime& rt) override;

    // ---- this frame ----
    // Every finger down or lifted this frame, by finger id.
    const std::vector<touch>& touches() const { return touches_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }
    const touch* find_touch(int finger) const;

    bool pointer_pressed() const { return pointer_pressed_; }
    bool pointer_held() const { return pointer_held_; }
    bool pointer_released() const { return pointer_released_; }
    vec2 pointer_position() const { return pointer_position_; }

    // Acceleration in g; (0, -1, 0) at rest in portrait.
    vec3 acceleration() const;
    device_orientation orientation() const { return orientation_; }
    bool shaking() const { return shake_frames_left_ > 0; }

    bool back_pressed() const { return back_pressed_; }
    bool help_toggled() const { return help_toggled_; }
    // This frame's typing in order; text_typed() and edit_keys() are its two halves.
    const std::vector<typed_input>& typing() const { return typing_; }
    const std::string& text_typed() const { return text_typed_; }
    const std::vector<edit_key>& edit_keys() const { return edit_keys_; }

    // A text field has the keyboard: desktop keys type instead of tilting, shaking or turning.
    void begin_text_editing() { text_editing_ = true; }
    void end_text_editing() { text_editing_ = false; }
    bool text_editing() const { return text_editing_; }

    static constexpr int shake_frames = 8;
    static constexpr float shake_strength = 3.0f;  // g added along x, alternating in sign

private:
    struct pending {
        enum class kind { down, move, up, cancel } type;
        int finger;
        vec2 position;
    };

    touch* live_touch(int finger);

    std::vector<input_feeder*> feeders_;
    std::deque<pending> queue_;
    std::vector<touch> touches_;

    vec2 pointer_position_;
    bool pointer_pressed_ = false, pointer_held_ = false, pointer_released_ = false;
    std::optional<vec2> hover_;

    vec3 gravity_{0, -1, 0};
    std::optional<vec3> fed_gravity_;
    device_orientation orientation_ = device_orientation::portrait;
    std::optional<device_orientation> fed_orientation_;
    int shake_frames_left_ = 0;
    bool shake_fed_ = false;
    long shake_tick_ = 0;

    bool back_pressed_ = false, back_fed_ = false;
    bool help_toggled_ = false, help_fed_ = false;
    std::vector<typed_input> typing_, typing_fed_;
    std::string text_typed_;
    std::vector<edit_key> edit_keys_;
    bool text_editing_ = false;
};

}  // namespace engine
