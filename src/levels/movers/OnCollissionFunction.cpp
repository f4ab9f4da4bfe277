/*
 * Reports a ball hit to the level, then disables this sign's collider so that one sign is not
 * counted twice.
 */
#include "src/levels/movers/OnCollissionFunction.h"

#include "engine/physics/shape_colliders.h"

void OnCollissionFunction::on_collision_enter(const engine::contact& c) {
    const engine::object* other = c.other.get();
    if (other && other->name == "ball")
        if (Level_63* level = level63.get())
            level->ChangeSign(game_object().get_component_in_children<engine::ui_text>());
    if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
}
