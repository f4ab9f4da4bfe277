/*
 * Keeps the checkmark and the change event in step with is_on, with late_update catching direct
 * writes.
 */
#include "engine/ui/toggle.h"

namespace engine {

void toggle::show_graphic() {
    if (ui_graphic* g = graphic.get()) g->set_enabled(is_on);
}

void toggle::set_is_on(bool on) {
    is_on = on;
    show_graphic();
    if (notified_ != is_on) {
        notified_ = is_on;
        on_value_changed.invoke();
    }
}

void toggle::on_ui_click(const ui_pointer_event&) {
    if (is_interactable()) set_is_on(!is_on);
}

void toggle::awake() {
    // The starting state counts as announced, so awake raises no event.
    notified_ = is_on;
    show_graphic();
}

void toggle::late_update() {
    selectable::late_update();
    if (notified_ != is_on) set_is_on(is_on);
}

}  // namespace engine
