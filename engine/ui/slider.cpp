/*
 * Keeps a value inside its range, places the fill and handle by it, and raises an event when it
 * differs from notified_, the last value announced. Pointer input and set_value announce at once,
 * while late_update picks up direct writes. With nothing to announce, late_update still places the
 * rectangles, so a changed range shows too.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_layout.h"

namespace engine {

float slider::clamp(float v) const {
    // The limits may be given in reverse, but std::clamp needs them in order.
    const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    return whole_numbers ? std::round(v) : v;
}

float slider::normalized_value() const {
    const float span = max_value - min_value;
    // Reversed limits work as well: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return span == 0 ? 0 : std::clamp((value - min_value) / span, 0.0f, 1.0f);
}

void slider::set_value(float v) {
    value = clamp(v);
    place();
    if (value != notified_) {
        // Recorded before the event, so a listener that sets the same value again raises nothing.
        notified_ = value;
        on_value_changed.invoke();
    }
}

void slider::place() {
    const float t = normalized_value();
    if (rect_transform* f = fill_rect.get()) {
        f->anchor_min = {0, 0};
        f->anchor_max = {t, 1};
    }
    if (rect_transform* h = handle_rect.get()) {
        h->anchor_min = {t, 0};
        h->anchor_max = {t, 1};
    }
}

float slider::value_at(vec2 screen) const {
    auto f = frame_of(game_object());
    if (!f) return value;
    const auto to_local = f->to_screen.inverse();
    if (!to_local) return value;  // squashed flat: no position on it
    const vec2 local = to_local->apply(screen);
    const float along = (local.x - f->rect.x0) / std::max(1e-6f, f->rect.width());
    return min_value + std::clamp(along, 0.0f, 1.0f) * (max_value - min_value);
}

void slider::on_ui_pointer_down(const ui_pointer_event& e) {
    selectable::on_ui_pointer_down(e);
    if (is_interactable()) set_value(value_at(e.position));
}

void slider::on_ui_drag(const ui_pointer_event& e) {
    if (is_interactable()) set_value(value_at(e.position));
}

void slider::awake() {
    value = clamp(value);
    notified_ = value;
    place();
}

void slider::late_update() {
    selectable::late_update();
    if (value != notified_)
        set_value(value);
    else
        place();
}

}  // namespace engine
