/*
 * Plays the cup game around one index, rand, drawn in start. ball_glass turns it into a cup, and
 * OnGlassClick compares that cup with the owner of the tapped transform. Go leaves rand alone, so
 * the answer belongs to the cup object and not to the spot where it ends up.
 */
#include "src/levels/chance_games/Level_190.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/levels/common/play_switches.h"

void Level_190::start() {
    // With only two positions the draw is 0 or 1.
    const int cups = std::min<int>(3, static_cast<int>(tValues.size()));
    rand = rt().rng().range(0, cups);
    if (engine::object* ball = Ball.get(); ball && rand < static_cast<int>(tValues.size()))
        ball->transform().local_position = {tValues[static_cast<std::size_t>(rand)], ball_y, 0};
}

engine::object* Level_190::ball_glass() const {
    return rand >= 0 && static_cast<std::size_t>(rand) < glasses.size()
               ? glasses[static_cast<std::size_t>(rand)].get()
               : nullptr;
}

void Level_190::Go() {
    if (engine::animator* anim = glassAnim.get()) anim->play(shuffle_state);
    if (engine::audio_source* source = audioSource.get()) source->play();
}

void Level_190::lift(engine::transform& t) {
    if (auto* tweens = engine::tween_manager::of(rt())) tweens->local_move_y(t, lift_y, lift_seconds);
}

void Level_190::OnGlassClick(engine::transform* t) {
    if (!t) return;
    if (&t->owner() == ball_glass()) {
        Yup(t);
        return;
    }
    // A running animator could keep writing the cup's position over the lift tween.
    if (engine::animator* anim = glassAnim.get()) anim->set_enabled(false);
    // The wrong verdict comes 0.3 s later; no second cup may be tapped before it.
    mindbend::play::show_input_switch(false);
    lift(*t);
    start_routine(wrong_later());
    // The mark is placed at once, while the verdict waits for the routine.
    PlaceMark(t);
}

engine::routine Level_190::wrong_later() {
    co_await engine::wait_seconds(wrong_delay_seconds);
    AnswerWrong();
}

void Level_190::Yup(engine::transform* t) {
    // The win is given before the null test, so it counts even without a transform.
    AnswerRight();
    PlaceMark(t);
    if (!t) return;
    // The ball shows up under the lifted cup.
    if (engine::animator* anim = glassAnim.get()) anim->set_enabled(false);
    if (engine::object* ball = Ball.get()) {
        const engine::vec3 under = t->position();
        const engine::vec3 at = ball->transform().position();
        // Only x follows the cup, which the shuffle may have carried away from its tValues
        // position; the ball's own height and depth stay.
        ball->transform().set_position({under.x, at.y, at.z});
        ball->set_active(true);
    }
    lift(*t);
}
