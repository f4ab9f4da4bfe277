/*
 * Feeds the stroke's collisions to a TouchDrawer looked up once at start: touching a checkpoint
 * raises its count, and leaving the ship checks the accuracy before the line is finished.
 */
#include "src/mechanics/drawing/colCheck_LR.h"

#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "src/mechanics/drawing/TouchDrawer.h"

namespace {

// The scene's TouchDrawer: the one above the stroke, else the first found among the roots.
TouchDrawer* find_drawer(engine::object& from, engine::runtime& rt) {
    if (auto* d = from.get_component_in_parent<TouchDrawer>()) return d;
    for (const auto& root : rt.roots())
        if (auto* d = root->get_component_in_children<TouchDrawer>(true)) return d;
    return nullptr;
}

}  // namespace

void colCheck_LR::start() {
    touchDrawer = find_drawer(game_object(), rt());
}

void colCheck_LR::on_collision_enter(const engine::contact& c) {
    engine::object* other = c.other.get();
    if (!other || c.other_tag != "Points") return;
    TouchDrawer* d = touchDrawer.get();
    if (!d) return;
    d->collidedPoints += 1;
    // The count has already gone up by now, so a checkpoint without a box collider still counts,
    // but nothing here stops it from counting again on a later contact.
    if (auto* box = other->get_component<engine::box_collider>()) box->set_enabled(false);
}

void colCheck_LR::on_collision_exit(const engine::contact& c) {
    if (c.other_tag != "Ship") return;
    TouchDrawer* d = touchDrawer.get();
    if (!d) return;
    d->CCheckAccuracy();
    d->FinishLine();
}
