/*
 * Fires a ball at a target point, returns it to the cannon on a timer and counts the signs
 * changed. `start` must record the ball's resting pose before the first shot, since `ResetBall`
 * restores it. `isBallMoving` blocks a second shot during a flight, while `shootBall` lets
 * `update` move the ball.
 */
#include "src/levels/movers/Level_63.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "src/core/session/GameManager.h"

namespace {

// A missing object reads as the origin.
engine::vec2 world_xy(const engine::handle<engine::object>& o) {
    return o ? o->transform().position().xy() : engine::vec2{};
}

// `from` moved straight toward `to` by at most `step`.
engine::vec2 move_toward(engine::vec2 from, engine::vec2 to, float step) {
    const engine::vec2 d{to.x - from.x, to.y - from.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Ending on `to` within one step prevents overshoot, and the zero test guards the division.
    // From (0, 0) toward (3, 4), a step of 1 gives (0.6, 0.8).
    if (len <= step || len == 0) return to;
    return {from.x + d.x / len * step, from.y + d.y / len * step};
}

}  // namespace

void Level_63::start() {
    if (engine::object* b = ball.get()) {
        ballStartPos = b->transform().local_position.xy();
        ballStartRot = b->transform().local_rotation;
    }
    posToFollow = world_xy(targetPos);
}

void Level_63::ShootCannonBall() {
    engine::object* b = ball.get();
    if (isBallMoving || !b) return;
    posToFollow = world_xy(targetPos);
    // Without a parent the ball's local position is in world space, as `update` needs to compare
    // it with `posToFollow`, and the ball no longer follows the cannon.
    b->set_parent(nullptr, true);
    isBallMoving = true;
    shootBall = true;
    invoke("ResetBall", flight_seconds);
}

void Level_63::update() {
    const GameManager* gm = GameManager::Instance.get();
    engine::object* b = ball.get();
    if (isGamerOver || (gm && gm->IsGamePlayHalted) || !shootBall || !b) return;
    engine::vec3& p = b->transform().local_position;
    const engine::vec2 next =
        move_toward(p.xy(), posToFollow, ballSpeed * static_cast<float>(rt().time().delta));
    p = {next.x, next.y, 0};
}

void Level_63::ResetBall() {
    engine::object* b = ball.get();
    if (!b) return;
    b->set_parent(cannon.get(), true);
    shootBall = false;
    isBallMoving = false;
    // Written after the reparenting, because these values are relative to the parent.
    b->transform().local_position = {ballStartPos.x, ballStartPos.y, 0};
    b->transform().local_rotation = ballStartRot;
}

void Level_63::ChangeSign(engine::ui_text* sign) {
    if (sign) sign->set_text(plus_text);
    counter += 1;
    if (counter < signs_needed) return;
    // Two seconds is longer than a flight, so a ball still in the air is reset before the cannon
    // goes.
    invoke("RemoveCannon", cannon_removal_seconds);
    AnswerRight();
    isGamerOver = true;
}

void Level_63::RemoveCannon() {
    if (engine::object* c = cannonParent.get()) rt().destroy(c);
}
