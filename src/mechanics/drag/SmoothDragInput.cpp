/*
 * Separates the finger's target from the object's motion: touch_moved only sets targetPosition,
 * and glide() closes the gap frame by frame. update() routes touches first, so the glide works
 * with the newest target. After a release gliding_ keeps the motion going until arrival, and the
 * drop waits for that; with returnStartPos or without allowMovement the drop comes at once.
 */
#include "src/mechanics/drag/SmoothDragInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "src/mechanics/drag/drag_support.h"

void SmoothDragInput::start() {
    rb = game_object().get_component<engine::rigid_body>();
    if (!rb)
        rt().log().warn("SmoothDragInput on " + game_object().path() +
                        " has no rigid_body; it is moved through its transform and reports no contacts");
    startPos = transform().position().xy();
}

void SmoothDragInput::update() {
    if (mindbend::drag::gameplay_halted()) return;
    engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    mindbend::drag::route_touches(
        *in, associatedTouchId, isDragging, [this](const engine::touch& t) { touch_began(t); },
        [this](const engine::touch& t) { touch_moved(t); }, [this] { touch_ended(); });
    if (moving()) glide();
    if (returnStartPos && !isDragging) {
        const engine::vec3 p = transform().position();
        // The share of the remaining way covered this frame: at moveSpeed 5 and 1/60 s it is about
        // 0.083, so the return slows as it nears home. The upper clamp stops a long frame from
        // overshooting.
        const float k = std::clamp(static_cast<float>(rt().time().delta) * moveSpeed, 0.0f, 1.0f);
        transform().set_position(p + (engine::vec3{startPos.x, startPos.y, 0} - p) * k);
    }
}

void SmoothDragInput::touch_began(const engine::touch& t) {
    if (isDragging || mindbend::drag::finger_on_ui(rt(), t.finger_id)) return;
    if (!mindbend::drag::grabs(game_object(), t.position)) return;
    auto at = mindbend::drag::screen_to_world(rt(), mindbend::drag::pointer(rt()), 0);
    if (!at) return;
    isDragging = true;
    // Grabbing the object in mid-glide cancels its pending drop, and resetting targetPosition
    // below keeps it from chasing the old target.
    gliding_ = false;
    offset = transform().position() - *at;
    targetPosition = transform().position();
    associatedTouchId = t.finger_id;
}

void SmoothDragInput::touch_moved(const engine::touch& t) {
    if (!isDragging || t.finger_id != associatedTouchId) return;
    auto at = mindbend::drag::screen_to_world(rt(), t.position, finger_depth);
    if (!at) return;
    touchPosition = *at + offset;
    const engine::vec3 p = transform().position();
    engine::vec3 target = p;
    const float dx = touchPosition.x - p.x, dy = touchPosition.y - p.y;
    // Both comparisons are strict, so an exact diagonal satisfies neither and a locked object
    // ignores it.
    const bool vertical = std::fabs(dy) > std::fabs(dx);
    const bool horizontal = std::fabs(dx) > std::fabs(dy);
    bool changed = false;
    auto take_y = [&](bool ok) {
        if (!ok) return;
        target.y = touchPosition.y;
        changed = true;
    };
    auto take_x = [&](bool ok) {
        if (!ok) return;
        target.x = touchPosition.x;
        changed = true;
    };
    switch (dragDirection) {
        case DragDirection::Both:
            target = touchPosition;
            changed = true;
            break;
        case DragDirection::Up:
            take_y(dy > 0 && vertical);
            break;
        case DragDirection::Down:
            take_y(dy < 0 && vertical);
            break;
        case DragDirection::Up_Down:
            take_y(vertical);
            break;
        case DragDirection::Left:
            take_x(dx < 0 && horizontal);
            break;
        case DragDirection::Right:
            take_x(dx > 0 && horizontal);
            break;
        case DragDirection::Left_Right:
            take_x(horizontal);
            break;
        default:
            break;
    }
    // When the lock rejects the movement, target is still the current position, so the object
    // stops there instead of finishing its way to an earlier target.
    targetPosition = mindbend::drag::keep_in_reach(p, {target.x, target.y, p.z});
    if (changed) play_drag_sound();
}

void SmoothDragInput::glide() {
    const engine::vec3 p = transform().position();
    const float gap = (targetPosition - p).xy().length();
    // The drop waits for both the release and the arrival; a finger resting on the object closes
    // the gap without dropping it.
    if (!isDragging && gap < 1e-3f) {
        gliding_ = false;
        mindbend::drag::drop(game_object());
        return;
    }
    // At moveSpeed 5 the gap term takes over beyond about 0.36 units: a gap of 1 gives 14 units
    // per second, while a gap of 0.2 gives 2.8 and moveSpeed wins.
    const float speed = std::max(moveSpeed, gap * catch_up_per_second);
    newPosition = mindbend::drag::move_towards(p, {targetPosition.x, targetPosition.y, p.z},
                                               speed * static_cast<float>(rt().time().delta));
    if (!allowMovement) return;
    newPosition = mindbend::drag::reachable_step(game_object(), newPosition);
    if (engine::rigid_body* body = rb.get())
        body->move_position(newPosition.xy());
    else
        transform().set_position({newPosition.x, newPosition.y, p.z});
}

void SmoothDragInput::touch_ended() {
    const bool was_dragging = isDragging;
    isDragging = false;
    associatedTouchId = -1;
    gliding_ = was_dragging && allowMovement && !returnStartPos;
    if (was_dragging && !gliding_) mindbend::drag::drop(game_object());
    engine::audio_source* source = audioSource.get();
    if (source && clip && source->is_playing()) {
        source->pause();
        // Emptying the source lets the next drag assign clip again, as play_drag_sound leaves a
        // clip already there in place.
        source->clip = nullptr;
    }
}

void SmoothDragInput::play_drag_sound() {
    engine::audio_source* source = audioSource.get();
    if (!source || !clip) return;
    if (!source->clip) source->clip = clip;
    if (!source->is_playing()) source->play();
}
