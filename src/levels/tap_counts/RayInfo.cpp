/*
 * Decides by one raycast whether a tapped piece may leave. GetRay turns `direction` into a unit
 * vector, casts from the piece and hands over to fly_out or shake_blocked. Both animate through
 * the tween manager when there is one and report to the level through handles that may be empty.
 */
#include "src/levels/tap_counts/RayInfo.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/tap_counts/Stuck.h"

engine::vec2 direction_vector(Directions d) {
    switch (d) {
        case Directions::up:
            return {0, 1};
        case Directions::down:
            return {0, -1};
        case Directions::left:
            return {-1, 0};
        case Directions::right:
            return {1, 0};
    }
    // Reached only by a value outside the four enumerators; the ray then has no direction.
    return {0, 0};
}

void RayInfo::GetRay() {
    engine::physics_world* world = engine::physics_world::of(rt());
    if (!world) return;
    const engine::vec3 at = transform().position();
    // This piece's own collider is still enabled, so `offSet` must put the origin outside it or
    // the piece would block itself. A piece at (1, 2) with offset (0, 0.6) casts from (1, 2.6).
    const engine::vec2 origin{at.x + offSet.x, at.y + offSet.y};
    if (world->raycast(origin, direction_vector(direction), rayDis))
        shake_blocked();
    else
        fly_out();
}

void RayInfo::fly_out() {
    // A freed piece is on its way out: it no longer stands in anyone's way, however quick the next tap.
    if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
    engine::tween_manager* tweens = engine::tween_manager::of(rt());
    if (tweens) {
        engine::sequence& s = tweens->sequence();
        // The steps run one after another: 0.7 s of flight, then 0.4 s of fading if there is a
        // sprite, so the object is switched off after about 1.1 s.
        s.append(tweens->move(transform(), {XMove, YMove, 0}, fly_seconds));
        if (auto* sprite = game_object().get_component<engine::sprite_renderer>())
            s.append(tweens->fade(sprite, &engine::sprite_renderer::color, 0.0f, fade_seconds));
        s.append_callback(this, [this] { game_object().set_active(false); });
    } else {
        // With no tween manager the piece still has to go, so it vanishes at once.
        game_object().set_active(false);
    }
    if (Stuck* level = mainLevel.get()) mindbend::drop::play_stage_clip(*level, 0);
}

void RayInfo::shake_blocked() {
    if (engine::tween_manager* tweens = engine::tween_manager::of(rt()))
        tweens->shake_position(transform(), shake_seconds, shake_strength, shake_vibrato, shake_randomness,
                               false, true);
    if (Stuck* level = mainLevel.get()) {
        level->PlaceMark(&transform());
        mindbend::drop::play_stage_clip(*level, 1);
    }
    // The verdict goes to `refrance`, while the mark and sound go to `mainLevel`; with only one of
    // them set, only that half happens.
    if (Stuck* judge = refrance.get()) judge->AnswerWrong();
}
