/*
 * Answers contact with the tagged pick-up by playing a sound, giving the Move on the same object
 * its speed and deactivating the item.
 */
#include "src/levels/timed_runs/OnCollisionLevel83.h"

#include "engine/core/object.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/timed_runs/Move.h"

void OnCollisionLevel83::touched(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, pickup_tag);
    if (!item) return;
    mindbend::drop::play_once(source.get(), sourceclip);
    if (auto* move = game_object().get_component<Move>()) move->speed = speed_after_pickup;
    item->set_active(false);
}
