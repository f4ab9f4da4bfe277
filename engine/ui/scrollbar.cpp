/*
 * Converts between a value, a handle position and a finger position. place_handle maps the value
 * to the handle's anchors, and value_at is the inverse for a screen point. notified_ holds the
 * last value listeners were told of, or were deliberately not told of, and late_update compares
 * against it to catch direct writes. A press sets grab_offset_, which later drags rely on.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_layout.h"

namespace engine {

bool scrollbar::vertical() const {
    return direction == scrollbar_direction::bottom_to_top || direction == scrollbar_direction::top_to_bottom;
}
bool scrollbar::reversed() const {
    return direction == scrollbar_direction::right_to_left || direction == scrollbar_direction::bottom_to_top;
}

float scrollbar::snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (number_of_steps > 1) {
        // N steps have N - 1 gaps: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
        float n = static_cast<float>(number_of_steps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

void scrollbar::set_value_without_notify(float v) {
    value = snap(v);
    notified_ = value;
    place_handle();
}

void scrollbar::set_value(float v) {
    value = snap(v);
    place_handle();
    if (value != notified_) {
        // Recorded before the event, so a listener that sets the same value again does not raise
        // it twice.
        notified_ = value;
        on_value_changed.invoke();
    }
}

void scrollbar::place_handle() {
    rect_transform* h = handle_rect.get();
    if (!h) return;
    float s = std::clamp(size, 0.0f, 1.0f);
    // The handle's start travels only 1 - s: size 0.2 and value 0.25 give 0.2, so it spans 0.2 to
    // 0.4, or 0.6 to 0.8 when reversed.
    float start = std::clamp(value, 0.0f, 1.0f) * (1 - s);
    // Anchors run top to bottom and left to right; flip for the reversed directions.
    float lo = reversed() ? 1 - start - s : start;
    if (vertical()) {
        h->anchor_min = {0, lo};
        h->anchor_max = {1, lo + s};
    } else {
        h->anchor_min = {lo, 0};
        h->anchor_max = {lo + s, 1};
    }
}

float scrollbar::value_at(vec2 screen) const {
    rect_transform* h = handle_rect.get();
    object* area = h ? h->game_object().parent() : nullptr;
    auto f = area ? frame_of(*area) : std::nullopt;
    const std::optional<affine2> back = f ? f->to_screen.inverse() : std::nullopt;
    if (!back) return value;
    vec2 local = back->apply(screen);
    float along = vertical() ? (local.y - f->rect.y0) / std::max(1e-6f, f->rect.height())
                             : (local.x - f->rect.x0) / std::max(1e-6f, f->rect.width());
    if (reversed()) along = 1 - along;
    along -= grab_offset_;
    float s = std::clamp(size, 0.0f, 1.0f);
    // A handle that fills the area has no travel, and the division below would be by zero.
    if (s >= 1) return 0;
    // May fall outside 0..1 when the finger does; set_value clamps it.
    return (along - s * 0.5f) / (1 - s);
}

void scrollbar::on_ui_pointer_down(const ui_pointer_event& e) {
    selectable::on_ui_pointer_down(e);
    if (!is_interactable()) return;
    // Must be zero before value_at is called, since that subtracts it.
    grab_offset_ = 0;
    rect_transform* h = handle_rect.get();
    if (h && h->contains_screen_point(e.position)) {
        // Grabbed the handle: keep the point under the finger where it is on the handle.
        float centre_value = value_at(e.position);
        // Scales the value difference back to a length: size 0.2, value 0.5 and a press at 0.55
        // give 0.5625, and 0.0625 * 0.8 = 0.05. A drag at the same point then yields 0.5, so the
        // handle does not jump.
        grab_offset_ = (centre_value - value) * (1 - std::clamp(size, 0.0f, 1.0f));
        return;
    }
    set_value(value_at(e.position));  // the track: the handle's centre jumps to the finger
}

void scrollbar::on_ui_drag(const ui_pointer_event& e) {
    if (is_interactable()) set_value(value_at(e.position));
}

void scrollbar::awake() {
    // Marks the starting value as known, so loading raises no event.
    notified_ = value;
    place_handle();
}

void scrollbar::late_update() {
    selectable::late_update();
    // The else branch re-places the handle even when the value is unchanged, so changes to size or
    // direction show too.
    if (value != notified_)
        set_value(value);
    else
        place_handle();
}

}  // namespace engine
