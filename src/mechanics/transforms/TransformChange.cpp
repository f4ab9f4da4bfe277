/*
 * Eases one object through a list of poses, a step per frame. update() decides by inputType
 * whether motion runs, and PerformCoreOperation then moves the enabled channels toward
 * Transforms[index], lets arrive_check latch pos, rot and scal, and calls advance once the latches
 * match the enabled channels. Completion has two routes: the timer in Auto, and arrival at the
 * last target in Drag and MClick. start() must load the timer before the first Auto frame, because
 * it is 0 until then and the step would complete at once.
 */
#include "src/mechanics/transforms/TransformChange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/InputThroCol.h"
#include "src/mechanics/drag/drag_support.h"
#include "src/mechanics/transforms/turn_blend.h"

void TransformChange::start() {
    isClicked = false;
    timer = TimeToComplete;
    ThingsDoneStart();
}

void TransformChange::update() {
    const float dt = static_cast<float>(rt().time().delta);
    switch (inputType) {
        case InputType::Auto:
            timer -= dt;
            if (timer <= 0 && !substepCompleted) {
                SubStepCompleted();
                return;
            }
            PerformCoreOperation();
            return;
        case InputType::Click:
            inputType = InputType::Auto;
            return;
        case InputType::Drag: {
            const InputThroCol* relay = dragColInput.get();
            const DragInput* tool = dragInput.get();
            // A relay, when set, decides alone: while its IsDrag is false, a dragging dragInput is
            // not consulted.
            const bool dragging = relay ? relay->IsDrag : tool && tool->isDragging;
            if (!dragging) return;
            PerformCoreOperation();
            isClicked = true;
            return;
        }
        case InputType::MClick: {
            engine::input_system* in = engine::input_system::of(rt());
            if (in && in->pointer_pressed() && !mindbend::drag::finger_on_ui(rt(), 0)) {
                if (rt().time().unscaled_time - m_LastPressTime < m_PressDelay) return;
                press();
            }
            if (isMClickPressed) PerformCoreOperation();
            return;
        }
    }
}

void TransformChange::press() {
    m_LastPressTime = rt().time().unscaled_time;
    isMClickPressed = true;
    // A new tap grants a whole window of its own.
    stop_routine(window_);
    // Restarting the routine keeps an older window from closing the new one early. With
    // multipleClickTime 3, taps at 0 s and 2 s keep the motion on until 5 s, not 3 s.
    window_ = start_routine(click_window());
    if (engine::object* shown = activeObjetOnClick.get()) shown->set_active(true);
    isClicked = true;
}

engine::routine TransformChange::click_window() {
    co_await engine::wait_seconds(multipleClickTime);
    isMClickPressed = false;
    if (engine::object* shown = activeObjetOnClick.get()) shown->set_active(false);
}

bool TransformChange::finished() const {
    return (inputType == InputType::Drag || inputType == InputType::MClick) &&
           index >= static_cast<int>(Transforms.size()) - 1;
}

// Must run before advance, so that finished() still sees the index of the target just tested. With
// three targets, only arrival at index 2 completes the step.
void TransformChange::arrive_check(bool& flag, float diff, float limit) {
    if (diff > limit) return;
    flag = true;
    if (finished()) SubStepCompleted();
}

void TransformChange::PerformCoreOperation() {
    engine::object* target_object = OperationObject.get();
    if (!target_object || Transforms.empty()) return;
    // The empty check has to come first: an empty list would give clamp an upper bound of -1,
    // below its lower one. An index of 5 in a list of three becomes 2.
    index = std::clamp(index, 0, static_cast<int>(Transforms.size()) - 1);
    const MyTransform& t = Transforms[static_cast<std::size_t>(index)];
    engine::transform& tr = target_object->transform();
    // Speed 3 at 0.02 s per frame gives 0.06, so a gap of 10 shrinks to 9.4, then 8.836. The gap
    // never quite closes this way, hence the arrival limits; the cap at 1 stops a long frame from
    // overshooting.
    const float k = std::clamp(Speed * static_cast<float>(rt().time().delta), 0.0f, 1.0f);

    if (isPositionChange) {
        const engine::vec3 p = tr.local_position;
        tr.local_position = {p.x + (t.position.x - p.x) * k, p.y + (t.position.y - p.y) * k, p.z};
        posDiff = (tr.local_position.xy() - t.position).length();
        arrive_check(pos, posDiff, arrive_distance);
    }
    if (isRotationChange) {
        tr.local_rotation = mindbend::turn::blend(tr.local_rotation, t.rotation.z, k);
        rotDiff = mindbend::turn::between(tr.local_rotation, t.rotation.z);
        arrive_check(rot, rotDiff, arrive_degrees);
    }
    if (isScaleChange) {
        const engine::vec3 s = tr.local_scale;
        tr.local_scale = {s.x + (t.scale.x - s.x) * k, s.y + (t.scale.y - s.y) * k, s.z};
        scaleDiff = (engine::vec2{tr.local_scale.x, tr.local_scale.y} - t.scale).length();
        arrive_check(scal, scaleDiff, arrive_distance);
    }
    // A latch stays set while slower channels catch up, and a disabled channel matches because its
    // latch stays false. Clearing them together makes the next target start unarrived.
    if (pos == isPositionChange && rot == isRotationChange && scal == isScaleChange) {
        pos = rot = scal = false;
        advance();
    }
}

void TransformChange::advance() {
    const int last = static_cast<int>(Transforms.size()) - 1;
    switch (_anim) {
        case AnimType::Repeat:
            index = index + 1 > last ? 0 : index + 1;
            break;
        case AnimType::Yoyo:
            // An end is counted twice, since the step past it is undone and only flips the
            // direction. isAnimForward starts false, so three targets run 0, 0, 1, 2, 2, 1, 0, 0.
            if (isAnimForward) {
                if (++index > last) {
                    index = last;
                    isAnimForward = false;
                }
            } else if (--index < 0) {
                index = 0;
                isAnimForward = true;
            }
            break;
        case AnimType::Once:
            if (index < last) ++index;
            break;
    }
}

void TransformChange::SubStepCompleted() {
    SubStep::SubStepCompleted();
    isCompleted = true;
}

void TransformChange::NoteEachTransForm() {
    if (indexNo < 0) {
        rt().log().error("TransformChange.NoteEachTransForm on " + game_object().path() + ": indexNo " +
                         std::to_string(indexNo) + " is not a target slot");
        return;
    }
    if (static_cast<std::size_t>(indexNo) >= Transforms.size())
        Transforms.resize(static_cast<std::size_t>(indexNo) + 1);
    const engine::transform& tr = transform();
    float z = std::fmod(tr.local_rotation, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here, while 450 has
    // already become 90.
    if (z < 0) z += 360;
    Transforms[static_cast<std::size_t>(indexNo)] = {
        tr.local_position.xy(), {0, 0, z}, {tr.local_scale.x, tr.local_scale.y}};
}
