/*
 * Splits the work between pointer events, which only record state, and physics steps, which move
 * the object. A press stores the grab offset and pointer position; fixed_update then either
 * follows the pointer or adds the step held in Pos. Dragging starts only while isCollide is true,
 * which on_enable derives from dragOverride. A release drops the object at once or leaves
 * settling_ set for later steps to finish. Code here that changes isDragging calls mirror()
 * afterwards, so the relay stays in step.
 */
#include "src/mechanics/drag/DragInput.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/mechanics/drag/InputThroCol.h"
#include "src/mechanics/drag/drag_support.h"

namespace {

// Below this squared distance (pixels) the pointer counts as not moved.
constexpr float still_distance_sq = 1e-10f;

}  // namespace

// Home and rest scale are read afresh on each enabling, so an object enabled again elsewhere
// returns to that new place.
void DragInput::on_enable() {
    isCollide = false;
    startPos = transform().local_position.xy();
    startScale = transform().local_scale.x;
    _collider = game_object().get_component<engine::box_collider>();
    if (_collider) _collider->set_enabled(true);
    if (dragOverride) isCollide = true;
}

// Clearing settling_ first cancels a drop that was still waiting for the object to arrive.
void DragInput::on_disable() {
    settling_ = false;
    StopToolSFX();
    mouse = false;
    if (!Scalefreez) scale_to(startScale);
    if (returnstartPos) tween_home(return_seconds);
    isDragging = false;
    isCollide = false;
    mirror();
}

void DragInput::on_pointer_down() {
    if (mindbend::drag::gameplay_halted()) return;
    settling_ = false;
    mouse = true;
    if (!Scalefreez) {
        endScale = startScale + press_scale_up;
        scale_to(endScale);
    }
    // offSet is measured upwards on the screen; screen pixels grow downwards.
    const engine::vec2 p = mindbend::drag::pointer(rt());
    // With offSet at -150 and the pointer at y 900, this samples y 1050, lower on the screen, so
    // full_lift_ comes out positive and the object rises.
    const auto lifted = mindbend::drag::screen_to_world(rt(), {p.x, p.y - static_cast<float>(offSet)}, 0);
    const auto at = mindbend::drag::screen_to_world(rt(), p, 0);
    dragged_ = false;
    lastMouseCoordinate = pointer_coordinate();
    if (!lifted || !at) return;
    // The grab keeps the object where it is; the lift comes as the finger moves.
    offset = transform().position() - *at;
    full_lift_ = at->y - lifted->y;
    lift_ = 0;
    last_finger_ = *at;
    curScreenPoint = *at + offset;
}

void DragInput::on_pointer_up() {
    isDragging = false;
    mirror();
    // Read before both flags are cleared. A press refused during the halt leaves mouse false and a
    // press without movement leaves dragged_ false; neither leads to a drop.
    const bool was_dragged = mouse && dragged_;
    mouse = false;
    dragged_ = false;
    StopToolSFX();
    if (!moveObjectWithDrag) return;
    // A touch can hold the object short of curScreenPoint; settle() then drops it on arrival.
    // Locked directions do not update that point as they step, so they drop at once.
    if (was_dragged && !returnstartPos && dragDriection == DragDriection::Both &&
        (transform().position() - curScreenPoint).xy().length() > 1e-3f) {
        settling_ = true;  // dropped once it is there
    } else if (was_dragged) {
        // A drop judge may destroy this object, so the handle is tested before any member is used
        // again.
        const engine::handle<DragInput> self(this);
        mindbend::drag::drop(game_object());
        if (!self) return;
    }
    if (!Scalefreez) scale_to(startScale);
    if (returnstartPos) ReturnItemToStartPos();
}

void DragInput::fixed_update() {
    if (mindbend::drag::gameplay_halted()) return;
    const float now = static_cast<float>(rt().time().unscaled_time);
    if (mouse) {
        const engine::vec3 p = pointer_coordinate();
        const engine::vec3 d = p - lastMouseCoordinate;
        // lastMouseCoordinate advances only on steps that pass this test, so very slow movement
        // adds up until it counts.
        if (d.x * d.x + d.y * d.y + d.z * d.z < still_distance_sq) {
            if (!SmothDrag) {
                isDragging = false;
                mirror();
            } else if (AutodragT >= now) {
                ReplayToolSFX();
            } else {
                isDragging = false;
                mirror();
                StopToolSFX();
            }
            return;
        }
        // Following the pointer takes every step it moved; a locked direction steps from the second.
        if (moveObjectWithDrag && isCollide && dragDriection == DragDriection::Both) {
            follow();
        } else if (moveObjectWithDrag && isDragging && dragDriection != DragDriection::Both) {
            // Pos comes from the previous moved step, because apply_direction runs further down.
            // With Right locked, the first movement only sets Pos.x to 0.1; the second shifts the
            // object by 0.1, however many pixels the pointer covered.
            transform().set_position(
                mindbend::drag::reachable_step(game_object(), transform().position() + Pos));
            dragged_ = true;
        }
        if (isCollide) {
            mouseDelta = d;
            apply_direction(now);
            mirror();
            PlayToolSFX();
        }
        lastMouseCoordinate = p;
        return;
    }
    if (settling_) settle();
    if (!SmothDrag) return;
    if (AutodragT > now && toolMove) {
        ReplayToolSFX();
    } else if (isDragging) {
        isDragging = false;
        mirror();
        if (toolMove) StopToolSFX();
    }
}

// Keeps curScreenPoint as the wanted place even when a touch stops the object earlier, since the
// release compares the two. Without a main camera the step is skipped and the object stays put.
void DragInput::follow() {
    auto at = mindbend::drag::screen_to_world(rt(), mindbend::drag::pointer(rt()), 0);
    if (!at) return;
    lift_ = mindbend::drag::eased_lift(lift_, full_lift_, (*at - last_finger_).length());
    last_finger_ = *at;
    curScreenPoint = *at + offset + engine::vec3{0, lift_, 0};
    transform().set_position(mindbend::drag::reachable_step(game_object(), curScreenPoint));
    dragged_ = true;
}

// Repeats the limited step until x and y are within 0.001 of the release point. settling_ is
// cleared before the drop, so moving() is already false when the judges run.
void DragInput::settle() {
    transform().set_position(mindbend::drag::reachable_step(game_object(), curScreenPoint));
    if ((transform().position() - curScreenPoint).xy().length() > 1e-3f) return;
    settling_ = false;
    mindbend::drag::drop(game_object());
}

// Only the sign of the movement counts. With Up locked, a dy of 4 stores 0.1 in Pos.y for the next
// step, while -4 stores 0 and ends the drag. Left_Right likewise rejects a purely vertical
// movement.
void DragInput::apply_direction(float now) {
    const float dx = mouseDelta.x, dy = mouseDelta.y;
    // Sets one axis of Pos on an accepted movement, zeroes it and stops dragging otherwise.
    auto axis = [&](float& pos_axis, bool accepted, float step) {
        if (accepted) {
            pos_axis = step;
            accept(now);
        } else {
            pos_axis = 0;
            isDragging = false;
        }
    };
    switch (dragDriection) {
        case DragDriection::Both:
            accept(now);
            break;
        case DragDriection::Up:
            axis(Pos.y, dy > 0, step_length);
            break;
        case DragDriection::Down:
            axis(Pos.y, dy < 0, -step_length);
            break;
        case DragDriection::Left:
            axis(Pos.x, dx < 0, -step_length);
            break;
        case DragDriection::Right:
            axis(Pos.x, dx > 0, step_length);
            break;
        case DragDriection::Left_Right:
            axis(Pos.x, dx != 0, dx > 0 ? step_length : -step_length);
            break;
        case DragDriection::Up_Down:
            axis(Pos.y, dy != 0, dy > 0 ? step_length : -step_length);
            break;
        default:
            if (isDragging) AutodragT = now + smoothing_seconds;
            break;
    }
}

void DragInput::accept(float now) {
    isDragging = true;
    AutodragT = now + smoothing_seconds;
}

void DragInput::mirror() {
    if (InputThroCol* relay = InputCol.get()) relay->IsDrag = isDragging;
}

// Flips y so that up is positive, as apply_direction expects: on a screen 1920 high, a pointer at
// y 1900 gives 20.
engine::vec3 DragInput::pointer_coordinate() const {
    const engine::vec2 p = mindbend::drag::pointer(rt());
    return {p.x, static_cast<float>(rt().screen().height) - p.y, 0};
}

void DragInput::scale_to(float s) {
    if (auto* tweens = engine::tween_manager::of(rt()))
        tweens->scale(transform(), s, scale_seconds);
    else
        transform().local_scale = {s, s, s};
}

// Uses local space because on_enable took startPos from the local position.
void DragInput::tween_home(float seconds) {
    const engine::vec3 home{startPos.x, startPos.y, 0};
    if (auto* tweens = engine::tween_manager::of(rt()))
        tweens->local_move(transform(), home, seconds);
    else
        transform().local_position = home;
}

void DragInput::ReturnItemToStartPos() {
    engine::box_collider* col = _collider.get();
    if (col) col->set_enabled(false);
    const engine::vec3 home{startPos.x, startPos.y, 0};
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens) {
        transform().local_position = home;
        if (col) col->set_enabled(true);
        return;
    }
    tweens->local_move(transform(), home, return_seconds).on_complete(this, [this] {
        if (engine::box_collider* c = _collider.get()) c->set_enabled(true);
    });
}

// Clearing moveObjectWithDrag outlasts the disabling: on_enable turns the collider back on, but
// the object will not drag until that flag is set again.
void DragInput::MoveToolToStartPos() {
    moveObjectWithDrag = false;
    tween_home(retire_seconds);
    isDragging = false;
    isCollide = false;
    set_enabled(false);
    if (engine::box_collider* col = _collider.get()) col->set_enabled(false);
    mirror();
}

void DragInput::PlayToolSFX() {
    engine::audio_source* source = toolSource.get();
    if (!toolMove || !source) return;
    source->clip = toolMove;
    if (!source->is_playing()) source->play();
}

void DragInput::StopToolSFX() {
    if (engine::audio_source* source = toolSource.get()) source->pause();
}

void DragInput::ReplayToolSFX() {
    engine::audio_source* source = toolSource.get();
    if (toolMove && source && !source->is_playing()) source->resume();
}

// Plays the caller's clip even when toolMove is empty; the next PlayToolSFX with a toolMove puts
// that one back.
void DragInput::ToolMoveSfx(const engine::audio_clip_ptr& clip) {
    engine::audio_source* source = toolSource.get();
    if (!source) return;
    if (source->clip != clip) source->clip = clip;
    if (!source->is_playing()) source->play();
}
