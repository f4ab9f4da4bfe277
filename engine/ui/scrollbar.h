// A scrollbar: value 0..1 places a handle of relative length `size` along its sliding area (the handle
// rectangle's parent). Dragging the handle, or pressing the track, moves the value and raises
// on_value_changed; so does setting the value in code (set_value at once, a direct write of `value` at
// the end of the frame). With number_of_steps > 1 the value snaps to that many evenly spaced steps.
#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/field_codec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class scrollbar_direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

template <>
struct enum_names<scrollbar_direction> {
    static constexpr std::array names{"left_to_right", "right_to_left", "bottom_to_top", "top_to_bottom"};
};

class scrollbar : public selectable {
public:
    float value = 0;
    float size = 0.2f;
    scrollbar_direction direction = scrollbar_direction::left_to_right;
    int number_of_steps = 0;
    handle<rect_transform> handle_rect;
    event on_value_changed;

    void set_value(float v);
    void set_value_without_notify(float v);

    unsigned handled_events() const override { return ui_events::down | ui_events::drag; }
    void on_ui_pointer_down(const ui_pointer_event& e) override;
    void on_ui_drag(const ui_pointer_event& e) override;
    void awake() override;
    void late_update() override;

private:
    float snap(float v) const;
    void place_handle();
    // Value that puts the handle's centre at a screen point (minus the grab offset).
    float value_at(vec2 screen) const;
    bool vertical() const;
    bool reversed() const;

    float notified_ = 0;
    float grab_offset_ = 0;  // along the axis, in the sliding area's units (0..1 of its length)
};

}  // namespace engine
