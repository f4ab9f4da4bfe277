// Base of UI components that react to the pointer (buttons, toggles, scrollbars, text fields, event
// triggers). The router hands each event to the first object, from the hit graphic up through its
// parents, that has a handler for that kind of event, and there to every such handler.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct ui_pointer_event {
    int finger = 0;
    vec2 position;        // screen pixels
    vec2 delta;           // since the last frame
    vec2 press_position;  // where the finger went down
};

namespace ui_events {
inline constexpr unsigned down = 1;   // pointer down and its matching up
inline constexpr unsigned click = 2;  // down and up on the same handler
inline constexpr unsigned drag = 4;   // begin drag, drag, end drag
}  // namespace ui_events

class ui_handler : public component {
public:
    // The ui_events this handler takes, as a bit set.
    virtual unsigned handled_events() const = 0;

    virtual void on_ui_pointer_down(const ui_pointer_event&) {}
    virtual void on_ui_pointer_up(const ui_pointer_event&) {}
    virtual void on_ui_click(const ui_pointer_event&) {}
    virtual void on_ui_begin_drag(const ui_pointer_event&) {}
    virtual void on_ui_drag(const ui_pointer_event&) {}
    virtual void on_ui_end_drag(const ui_pointer_event&) {}
};

}  // namespace engine
