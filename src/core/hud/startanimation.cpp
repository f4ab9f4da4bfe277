/*
 * Enabling starts a routine that waits, then launches two independent motions on one transform: an
 * endless bob of the position and a short pop of the scale. Disabling replaces both with a shrink
 * to 0, which is the scale the next pop grows from.
 */
#include "src/core/hud/startanimation.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_layout.h"

namespace {
constexpr float bob_height = 0.1f;  // world units
constexpr float bob_seconds = 2;
constexpr float pop_seconds = 0.1f;
constexpr float shrink_seconds = 0.25f;
}  // namespace

void startanimation::on_enable() {
    start_routine(appear());
}

engine::routine startanimation::appear() {
    co_await engine::wait_seconds(delay);
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens) co_return;
    engine::transform& t = transform();
    // Stops a shrink left over from on_disable, which would pull against the pop.
    tweens->kill_tweens_of(t);
    // On a canvas the same height is measured in canvas units, whose y grows downwards.
    engine::tween& bob =
        engine::root_canvas_of(game_object())
            ? tweens->local_move_y(
                  t, t.local_position.y - bob_height * engine::sprite_renderer::pixels_per_unit, bob_seconds)
            : tweens->move_y(t, t.position().y + bob_height, bob_seconds);
    // -1 repeats without end and yoyo reverses each pass, so one full up-and-down takes 4 s. Only
    // killing the transform's tweens stops it.
    bob.loops(-1, engine::loop_type::yoyo);
    tweens->sequence()
        .append(tweens->scale(t, overScale, pop_seconds).ease(engine::ease::OutSine))
        .append(tweens->scale(t, 1.0f, pop_seconds).ease(engine::ease::OutBack));
}

void startanimation::on_disable() {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens) return;
    engine::transform& t = transform();
    // Must come before the shrink is created, since it kills every tween of this transform.
    tweens->kill_tweens_of(t);
    tweens->scale(t, 0.0f, shrink_seconds);
}
