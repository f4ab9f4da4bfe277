// A horizontal slider: `value` from min_value to max_value, shown by a fill rectangle that grows from the
// left and a handle rectangle centred on the value (both children of the sliding area, the slider's own
// rectangle). Pressing or dragging along it moves the value to the finger and raises on_value_changed; so
// does setting it in code (set_value at once, a direct write of `value` at the end of the frame). With
// whole_numbers the value snaps to integers.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class slider : public selectable {
public:
    float min_value = 0;
    float max_value = 1;
    float value = 0;
    bool whole_numbers = false;
    handle<rect_transform> fill_rect;
    handle<rect_transform> handle_rect;
    event on_value_changed;

    void set_value(float v);
    // The value as a share of the range, 0..1.
    float normalized_value() const;

    unsigned handled_events() const override { return ui_events::down | ui_events::drag; }
    void on_ui_pointer_down(const ui_pointer_event& e) override;
    void on_ui_drag(const ui_pointer_event& e) override;
    void awake() override;
    void late_update() override;

private:
    float clamp(float v) const;
    void place();
    float value_at(vec2 screen) const;

    float notified_ = 0;
};

}  // namespace engine
