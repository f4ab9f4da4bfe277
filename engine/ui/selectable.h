// Base of the interactive widgets: an interactable flag and a target graphic tinted to show the state
// (normal, pressed while a finger is down on it, disabled while not interactable). The target graphic
// defaults to a graphic on the same object.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_handler.h"

namespace engine {

class selectable : public ui_handler {
public:
    bool interactable = true;
    handle<ui_graphic> target_graphic;
    engine::color normal_color = engine::color::white();
    engine::color pressed_color{0.78f, 0.78f, 0.78f, 1};
    engine::color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

    void set_interactable(bool on);
    // Interactable, enabled and on an active object.
    bool is_interactable() const;
    bool is_pressed() const { return presses_ > 0; }

    void on_enable() override;
    void on_disable() override;
    void late_update() override;
    void on_ui_pointer_down(const ui_pointer_event&) override;
    void on_ui_pointer_up(const ui_pointer_event&) override;

protected:
    ui_graphic* target() const;
    void refresh_tint();

private:
    int presses_ = 0;
};

}  // namespace engine
