/*
 * Moves its object toward a target and turns the first goal contact into an answer. Collision and
 * trigger callbacks both lead to touched, and the isGameOver flag set there ends the movement and
 * shuts out later contacts.
 */
#include "src/levels/timed_runs/Move.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "src/levels/Stage_1.h"
#include "src/levels/common/level_support.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/timed_runs/TimeController.h"
#include "src/mechanics/drag/drag_support.h"

void Move::update() {
    if (mindbend::level::halted() || isGameOver) return;
    const engine::object* target = targetPoint.get();
    if (!target) return;
    const float dt = static_cast<float>(rt().time().delta);
    // The step scales with frame time: speed 2 and a 0.02 s frame give 0.04 units. At speed 0 the
    // object stands still until something such as OnCollisionLevel83 raises it.
    transform().set_position(
        mindbend::drag::move_towards(transform().position(), target->transform().position(), speed * dt));
}

void Move::touched(const engine::contact& c) {
    if (isGameOver) return;
    const engine::object* other = c.other.get();
    if (other && other->compare_tag(wrong_goal)) {
        if (Stage_1* stage = mainLevel.get())
            stage->AnswerWrong();
        else
            AnswerWrong();
        start_routine(switch_lists());
        isGameOver = true;
    } else if (other && other->compare_tag(right_goal)) {
        // Without this the clock could run out after the win and put the mover back at its start.
        if (auto* clock = game_object().get_component<TimeController>()) {
            mindbend::drop::hide(clock->timerCanvas.get());
            clock->isGameOver = true;
        }
        if (Stage_1* stage = mainLevel.get())
            stage->AnswerRight();
        else
            AnswerRight();
        start_routine(switch_lists());
        SFX(1);
        isGameOver = true;
    }
    // Reached on every contact before the game is over, so touching something that is no goal
    // stops the sound as well.
    if (engine::audio_source* sound = animClips.get()) sound->stop();
}

engine::routine Move::switch_lists() {
    co_await engine::wait_seconds(delay);
    mindbend::drop::toggle(ObjsToEnable, ObjsToDisable);
}
