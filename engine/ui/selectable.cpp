/*
 * Shows a widget's state as a tint on one graphic, derived afresh from the interactable flag, the
 * enabled state and a count of presses; late_update derives it again, so direct writes to the
 * public colours or the flag show without a call.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"

namespace engine {

ui_graphic* selectable::target() const {
    if (ui_graphic* g = target_graphic.get()) return g;
    return game_object().get_component<ui_graphic>();
}

bool selectable::is_interactable() const {
    return interactable && is_active_and_enabled();
}

void selectable::set_interactable(bool on) {
    interactable = on;
    refresh_tint();
}

void selectable::refresh_tint() {
    ui_graphic* g = target();
    if (!g) return;
    if (!is_active_and_enabled())
        g->set_state_tint(color::white());
    else if (!interactable)
        g->set_state_tint(disabled_color);
    else if (is_pressed())
        g->set_state_tint(pressed_color);
    else
        g->set_state_tint(normal_color);
}

void selectable::on_enable() {
    refresh_tint();
}

void selectable::on_disable() {
    // A release that arrives after the component is enabled again finds zero here and is not
    // counted.
    presses_ = 0;
    if (ui_graphic* g = target()) g->set_state_tint(color::white());
}

void selectable::late_update() {
    refresh_tint();
}

void selectable::on_ui_pointer_down(const ui_pointer_event&) {
    ++presses_;
    refresh_tint();
}

void selectable::on_ui_pointer_up(const ui_pointer_event&) {
    if (presses_ > 0) --presses_;
    refresh_tint();
}

}  // namespace engine
