// Pointer events of a UI object bound to operations in a template ("press feedback": scale down on
// pointer_down, back on pointer_up; a direction pad held on pointer_down, let go on pointer_up). Only
// the kinds of event that have bindings or listeners are taken, so an unused kind passes to the parents.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_handler.h"

namespace engine {

class event_trigger : public ui_handler {
public:
    event pointer_down;
    event pointer_up;
    event pointer_click;
    event begin_drag;
    event drag;
    event end_drag;

    unsigned handled_events() const override;
    void on_ui_pointer_down(const ui_pointer_event&) override { pointer_down.invoke(); }
    void on_ui_pointer_up(const ui_pointer_event&) override { pointer_up.invoke(); }
    void on_ui_click(const ui_pointer_event&) override { pointer_click.invoke(); }
    void on_ui_begin_drag(const ui_pointer_event&) override { begin_drag.invoke(); }
    void on_ui_drag(const ui_pointer_event&) override { drag.invoke(); }
    void on_ui_end_drag(const ui_pointer_event&) override { end_drag.invoke(); }
};

}  // namespace engine
