/*
 * Reverses a shark on contact, leaving the new direction and sprite flip to FishMovement.
 */
#include "src/levels/movers/OnCollisionLevel128.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/movers/FishMovement.h"

void OnCollisionLevel128::on_collision_enter(const engine::contact& c) {
    engine::object* shark = mindbend::drop::tagged_item(c, "Correct_Item");
    // Contacts with another tag, or without a FishMovement, do nothing.
    if (auto* swimmer = shark ? shark->get_component<FishMovement>() : nullptr) swimmer->ChangeDirection();
}
