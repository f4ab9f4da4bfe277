/*
 * Ties one object to one finger through associatedTouchId. Each frame update() hands the touches
 * to route_touches, which calls back into touch_began, touch_moved and touch_ended; the first
 * claims the finger, the second moves the object and the last frees it, drops the object and may
 * send it home. Touches from other fingers are ignored while one is held.
 */
#include "src/mechanics/drag/Multiple_DragInput.h"

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/mechanics/drag/drag_support.h"

void Multiple_DragInput::start() {
    startPos = transform().position().xy();
}

void Multiple_DragInput::update() {
    if (mindbend::drag::gameplay_halted()) return;
    engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    mindbend::drag::route_touches(
        *in, associatedTouchId, isDragging, [this](const engine::touch& t) { touch_began(t); },
        [this](const engine::touch& t) { touch_moved(t); }, [this] { touch_ended(); });
}

void Multiple_DragInput::touch_began(const engine::touch& t) {
    if (isDragging || mindbend::drag::finger_on_ui(rt(), t.finger_id)) return;
    if (!mindbend::drag::grabs(game_object(), t.position)) return;
    auto at = mindbend::drag::screen_to_world(rt(), t.position, finger_depth);
    if (!at) return;
    isDragging = true;
    associatedTouchId = t.finger_id;
    offset = transform().position() - *at;
    lift_ = 0;
    last_finger_ = *at;
}

void Multiple_DragInput::touch_moved(const engine::touch& t) {
    if (!isDragging || t.finger_id != associatedTouchId) return;
    screenWorldToPointPos = {t.position.x, t.position.y, finger_depth};
    auto at = mindbend::drag::screen_to_world(rt(), t.position, finger_depth);
    if (!at) return;
    // Lift and finger position are kept current even while allowMovement is false, so once it is
    // true again the next movement heads straight for the finger.
    lift_ = mindbend::drag::eased_lift(lift_, yOffSet, (*at - last_finger_).length());
    last_finger_ = *at;
    touchPosition = *at + offset + engine::vec3{0, lift_, 0};
    if (!allowMovement) return;
    engine::vec3 p = transform().position();
    switch (dragDirection) {
        case DragDirection::Both:
            p = touchPosition;
            break;
        case DragDirection::Up:
            // One-sided locks ignore the way back: with Up and the object at y 2, a finger at 1.5
            // leaves it at 2, and one at 2.3 takes it there.
            if (touchPosition.y > p.y) p.y = touchPosition.y;
            break;
        case DragDirection::Down:
            if (touchPosition.y < p.y) p.y = touchPosition.y;
            break;
        case DragDirection::Up_Down:
            p.y = touchPosition.y;
            break;
        case DragDirection::Left:
            if (touchPosition.x < p.x) p.x = touchPosition.x;
            break;
        case DragDirection::Right:
            if (touchPosition.x > p.x) p.x = touchPosition.x;
            break;
        case DragDirection::Left_Right:
            p.x = touchPosition.x;
            break;
        default:
            return;
    }
    transform().set_position(mindbend::drag::reachable_step(game_object(), p));
}

void Multiple_DragInput::touch_ended() {
    // The state is released before the drop, so held() no longer counts this component when the
    // judges run. They may also destroy the object, hence the handle check before returnStartPos
    // is read.
    const bool was_dragging = isDragging;
    isDragging = false;
    associatedTouchId = -1;
    if (was_dragging) {
        const engine::handle<Multiple_DragInput> self(this);
        mindbend::drag::drop(game_object());
        if (!self) return;
    }
    if (!returnStartPos) return;
    const engine::vec3 home{startPos.x, startPos.y, 0};
    if (auto* tweens = engine::tween_manager::of(rt()))
        tweens->local_move(transform(), home, return_seconds);
    else
        transform().local_position = home;
}
