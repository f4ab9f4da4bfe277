/*
 * Runs a figure's hide and peek rounds as a coroutine started on enable, and passes taps on to its
 * gallery. Each round restores the picture and collider that knock_down switched off, draws a
 * place, moves out and moves back. Moves are tweens that run beside the coroutine, so the waits
 * have to cover them.
 */
#include "src/levels/chance_games/HidePeekController.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/levels/chance_games/Level_62.h"
#include "src/levels/chance_games/gun_aim.h"

engine::vec3 HidePeekController::at_own_depth(const engine::object& place) const {
    const engine::vec3 p = place.transform().position();
    return {p.x, p.y, transform().position().z};
}

void HidePeekController::on_enable() {
    sprite_ = game_object().get_component<engine::sprite_renderer>();
    collider_ = game_object().get_component<engine::box_collider>();
    cycle_ = start_routine(cycle());
}

engine::routine HidePeekController::cycle() {
    // isDead is read only between rounds: a figure that dies while peeking still finishes its
    // moves and waits unless stop_cycle is called.
    while (!isDead) {
        if (auto* s = sprite_.get()) s->set_enabled(true);
        if (auto* c = collider_.get()) c->set_enabled(true);
        // With no places the routine ends here, leaving the figure visible where it stands.
        if (allPositions.empty()) co_return;
        posIndex = rt().rng().range(0, static_cast<int>(allPositions.size()));
        const Positions& place = allPositions[static_cast<std::size_t>(posIndex)];
        engine::object* hide = place.hidePos.get();
        engine::object* peek = place.peekPos.get();
        auto* tweens = engine::tween_manager::of(rt());
        if (hide) transform().set_position(at_own_depth(*hide));
        if (peek && tweens) tweens->move(transform(), at_own_depth(*peek), hidePeekSpeed);
        // At the default speed of 0.5 this waits 1.5 s: 0.5 for the move and 1 in the open.
        co_await engine::wait_seconds(wait_seconds());
        if (hide && tweens) tweens->move(transform(), at_own_depth(*hide), hidePeekSpeed);
        co_await engine::wait_seconds(wait_seconds());
    }
}

void HidePeekController::aim() {
    mindbend::gallery::move_cross_hair(crossHair.get(), transform().position().xy());
    const mindbend::gallery::aim a =
        mindbend::gallery::aim_at(gun.get(), mindbend::gallery::pointer_world(rt()));
    direction = a.direction;
    angle = a.angle;
}

void HidePeekController::knock_down() {
    if (auto* s = sprite_.get()) s->set_enabled(false);
    if (auto* c = collider_.get()) c->set_enabled(false);
}

// The tweens are killed as well, since a move already started would carry on without the routine.
// The id goes back to 0 so that a repeated call doesn't stop it twice.
void HidePeekController::stop_cycle() {
    if (cycle_ != 0) stop_routine(cycle_);
    cycle_ = 0;
    if (auto* tweens = engine::tween_manager::of(rt())) tweens->kill_tweens_of(transform());
}

void HidePeekController::Die() {
    aim();
    Level_62* level = currentLevel.get();
    if (!level) return;
    // A figure marked as both counts as a target.
    if (target)
        level->target_hit(*this);
    else if (hostage)
        level->hostage_hit(*this);
}
