/*
 * Turns the object toward the drag while a finger holds it, and eases it back to its start
 * position when it is free. update() routes the touches first, so a grab or a lift already decides
 * in the same frame whether the glide home runs. The drag itself changes only the rotation, never
 * the position.
 */
#include "src/mechanics/gestures/DragRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "src/mechanics/drag/drag_support.h"
#include "src/mechanics/transforms/turn_blend.h"

void DragRotation::start() {
    rb = game_object().get_component<engine::rigid_body>();
}

void DragRotation::update() {
    if (mindbend::drag::gameplay_halted()) return;
    engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    mindbend::drag::route_touches(
        *in, associatedTouchId, isDragging, [this](const engine::touch& t) { touch_began(t); },
        [this](const engine::touch& t) { touch_moved(t); }, [this] { touch_ended(); });
    if (returnStartPos && !isDragging) {
        const engine::vec3 p = transform().position();
        // The share of the remaining way covered this frame: at speed 5, a frame of 0.02 s covers
        // a tenth of it. The clamp makes a frame longer than 0.2 s land on the start position
        // instead of passing it.
        const float k = std::clamp(static_cast<float>(rt().time().delta) * moveSpeed, 0.0f, 1.0f);
        transform().set_position(p + (engine::vec3{startPos.x, startPos.y, 0} - p) * k);
    }
}

void DragRotation::touch_began(const engine::touch& t) {
    if (!isDragging && !mindbend::drag::finger_on_ui(rt(), t.finger_id) &&
        mindbend::drag::grabs(game_object(), t.position)) {
        isDragging = true;
        associatedTouchId = t.finger_id;
    }
    if (auto at = mindbend::drag::screen_to_world(rt(), mindbend::drag::pointer(rt()), 0))
        offset = transform().position() - *at;
}

void DragRotation::touch_moved(const engine::touch& t) {
    if (!isDragging || t.finger_id != associatedTouchId) return;
    auto at = mindbend::drag::screen_to_world(rt(), t.position, finger_depth);
    if (!at) return;
    const engine::vec3 p = *at + offset;
    const engine::vec3 here = transform().position();
    // A target on top of the object gives no direction, and atan2 of two zeros would swing it
    // toward 0 degrees, so the rotation is left alone.
    if (std::fabs(p.x - here.x) > 1e-6f || std::fabs(p.y - here.y) > 1e-6f) {
        // A target one unit right and one unit up of the object gives 45 degrees.
        const float target = std::atan2(p.y - here.y, p.x - here.x) * engine::rad_to_deg;
        const float k = static_cast<float>(rt().time().delta) * rotationSpeed;
        transform().set_rotation(mindbend::turn::blend(transform().rotation(), target, k));
    }
    engine::audio_source* source = audioSource.get();
    if (source && clip) {
        if (!source->clip) source->clip = clip;
        source->play();
    }
}

void DragRotation::touch_ended() {
    isDragging = false;
    associatedTouchId = -1;
    engine::audio_source* source = audioSource.get();
    if (source && clip && source->is_playing()) {
        source->pause();
        // touch_moved() fills only an empty slot, so emptying it here lets the next drag assign
        // the clip again.
        source->clip = nullptr;
    }
}
