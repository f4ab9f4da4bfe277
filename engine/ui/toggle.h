// A toggle: a click flips is_on, shows or hides its checkmark graphic and raises on_value_changed.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class toggle : public selectable {
public:
    bool is_on = true;
    handle<ui_graphic> graphic;  // the checkmark, shown while on
    event on_value_changed;

    // Sets the state; raises on_value_changed when it changes (also for a direct write of is_on,
    // noticed at the end of the frame).
    void set_is_on(bool on);

    unsigned handled_events() const override { return ui_events::down | ui_events::click; }
    void on_ui_click(const ui_pointer_event&) override;
    void awake() override;
    void late_update() override;

private:
    void show_graphic();
    bool notified_ = true;
};

}  // namespace engine
