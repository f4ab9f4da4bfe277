// A button: raises on_click when a finger goes down and comes up on it while it is interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class button : public selectable {
public:
    event on_click;

    // Raises on_click as a click would (when interactable).
    void press();

    unsigned handled_events() const override { return ui_events::down | ui_events::click; }
    void on_ui_click(const ui_pointer_event&) override { press(); }
};

}  // namespace engine
