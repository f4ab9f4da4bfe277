/*
 * Fails the stage once. isGameOver is set before anything else is touched, so further contacts are
 * dropped; the piece's own collider, whatever its shape, and a box collider found by the parent
 * search are then both disabled.
 */
#include "src/mechanics/collisions/OnCollisionFail.h"

#include "engine/physics/shape_colliders.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/collisions/collision_support.h"

void OnCollisionFail::on_collision_enter(const engine::contact& c) {
    if (isGameOver || c.other_tag != mindbend::collisions::wrong_tag) return;
    isGameOver = true;
    if (auto* own = game_object().get_component<engine::collider>()) own->set_enabled(false);
    if (auto* box = game_object().get_component_in_parent<engine::box_collider>()) box->set_enabled(false);
    if (BaseStage* stage = baseStage.get()) stage->AnswerWrong();
}
