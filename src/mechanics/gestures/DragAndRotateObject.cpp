/*
 * Reads the touches each frame and hands them by phase to handlers that drag the object or turn it
 * in steps. The handlers share the holding finger's id, the stepping flag, the pending angle and a
 * count of the holder's moves. After the touches are handled, update() starts a glide home if the
 * object is free, then applies any turn that is due. Grabbing the object kills the glides still
 * running, so the finger and the tweens never both place it.
 */
#include "src/mechanics/gestures/DragAndRotateObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/mechanics/drag/drag_support.h"

namespace {

// Compared with a strict greater-than, so a count starting at 0 passes on the eleventh move, not
// the tenth.
constexpr int moves_per_step = 10;
// The holder's moves are counted even while stepping is off; this keeps the count bounded, since
// 101 goes back to 0.
constexpr int delay_wrap = 100;

// Cancelled counts as lifted, so a touch the system takes away lets go just as a normal lift does.
bool lifted(const engine::touch& t) {
    return t.phase == engine::touch_phase::ended || t.phase == engine::touch_phase::cancelled;
}

}  // namespace

void DragAndRotateObject::update() {
    if (mindbend::drag::gameplay_halted()) return;
    engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    // A holding finger that lifted while input was halted lets go first.
    if (isDragging && !in->find_touch(associatedTouchId)) release();
    const std::vector<engine::touch> touches = in->touches();
    // Touches that end this frame are still in the list, so they are left out of the count of
    // fingers on the screen.
    const int down = static_cast<int>(
        std::count_if(touches.begin(), touches.end(), [](const engine::touch& t) { return !lifted(t); }));
    for (const engine::touch& t : touches) {
        switch (t.phase) {
            case engine::touch_phase::ended:
            case engine::touch_phase::cancelled:
                touch_ended(t);
                break;
            case engine::touch_phase::moved:
                touch_moved(t);
                break;
            case engine::touch_phase::began:
                touch_began(t, down);
                break;
            case engine::touch_phase::stationary:
                break;
        }
    }
    if (returnStartPos && !isDragging) {
        // Every free frame starts another glide home from where the object is.
        const engine::vec3 home{startPos.x, startPos.y, 0};
        // Drops the glides that have ended, so the list does not keep growing while the object
        // stays free.
        std::erase_if(homing_, [](const engine::handle<engine::tween>& h) { return !h || !h->is_active(); });
        if (auto* tweens = engine::tween_manager::of(rt()))
            homing_.emplace_back(&tweens->local_move(transform(), home, return_seconds));
        else
            transform().local_position = home;
    }
    if (delay > delay_wrap) delay = 0;
    // Runs after the touch loop, so an angle raised by this frame's moves is applied in the same
    // frame. The angle is absolute: the first step of 30 sets the rotation to 30, whatever it was
    // before.
    if (rotationEnabled && delay > moves_per_step) {
        delay = 0;
        transform().set_rotation(rotationAngle);
    }
}

void DragAndRotateObject::stop_homing() {
    for (const engine::handle<engine::tween>& h : homing_)
        if (engine::tween* glide = h.get(); glide && glide->is_active()) glide->kill();
    homing_.clear();
}

// Leaves rotationEnabled and delay as they are; stepping is switched off in touch_ended(), by a
// lift that does not end the hold.
void DragAndRotateObject::release() {
    isDragging = false;
    isFirstTouchOnObject = false;
    associatedTouchId = -1;
    engine::audio_source* drag_sound = DaudioSource.get();
    if (drag_sound && drag_sound->is_playing()) drag_sound->pause();
}

void DragAndRotateObject::touch_ended(const engine::touch& t) {
    if (isDragging && t.finger_id == associatedTouchId)
        release();
    else
        rotationEnabled = false;
}

void DragAndRotateObject::touch_moved(const engine::touch& t) {
    const bool owner = isDragging && t.finger_id == associatedTouchId;
    // The holder's moves raise delay and another finger's move raises the angle. If the holder's
    // move takes delay from 10 to 11 and the other finger's move is handled next, the angle gains
    // one step, and update() applies it and resets delay.
    if (rotationEnabled && !owner && delay > moves_per_step) {
        rotationAngle += static_cast<float>(rotationStep);
        // With the default step of 30, the twelfth step takes 330 to 360 and so to 0.
        if (rotationAngle == 360) rotationAngle = 0;
    }
    if (!owner) return;
    screenWorldToPointPos = {t.position.x, t.position.y, finger_depth};
    auto at = mindbend::drag::screen_to_world(rt(), t.position, finger_depth);
    if (!at) return;
    // The offset was measured at the grab with the same depth, so the object does not jump to the
    // finger. Grabbed at x 2.5 while standing at 3, the offset is 0.5, and a finger at 4 puts the
    // target at 4.5.
    touchPosition = *at + offset;
    engine::audio_source* drag_sound = DaudioSource.get();
    if (isaudio && drag_sound && !drag_sound->is_playing()) drag_sound->play();
    // Counted even when allowMovement is off, so an object that cannot be dragged can still be
    // turned.
    ++delay;
    if (allowMovement) follow(touchPosition);
}

void DragAndRotateObject::follow(const engine::vec3& to) {
    engine::vec3 p = transform().position();
    switch (dragDirection) {
        case DragDirection::Both:
            if (rotationEnabled) return;
            p = to;
            break;
        // One-way directions work like a ratchet: with Up and the object at y 2, a target of 1.5
        // is ignored and 2.5 is taken.
        case DragDirection::Up:
            if (to.y > p.y) p.y = to.y;
            break;
        case DragDirection::Down:
            if (to.y < p.y) p.y = to.y;
            break;
        case DragDirection::Up_Down:
            p.y = to.y;
            break;
        case DragDirection::Left:
            if (to.x < p.x) p.x = to.x;
            break;
        case DragDirection::Right:
            if (to.x > p.x) p.x = to.x;
            break;
        case DragDirection::Left_Right:
            p.x = to.x;
            break;
        default:
            return;
    }
    transform().set_position(p);
}

void DragAndRotateObject::touch_began(const engine::touch& t, int fingers_down) {
    if (mindbend::drag::finger_on_ui(rt(), t.finger_id)) return;
    if (!isDragging && mindbend::drag::grabs(game_object(), t.position)) {
        isFirstTouchOnObject = true;
        // Only a finger that is alone on the screen can start a drag.
        if (fingers_down != 1) return;
        auto at = mindbend::drag::screen_to_world(rt(), t.position, finger_depth);
        if (!at) return;
        isDragging = true;
        associatedTouchId = t.finger_id;
        stop_homing();  // a glide home still running would pull the object out of the finger
        screenWorldToPointPos = {t.position.x, t.position.y, finger_depth};
        offset = transform().position() - *at;
        return;
    }
    // While the object is held the grab test above is skipped, so the second finger may land
    // anywhere that is not UI.
    if (isFirstTouchOnObject && fingers_down >= 2 && !rotationEnabled) {
        rotationEnabled = true;
        screenWorldToPointPos = {t.position.x, t.position.y, finger_depth};
        engine::audio_source* tap = audioSource.get();
        if (isaudio && tap && TapClip) tap->play_one_shot(TapClip);
    }
}
