/*
 * Swaps the tagged item for the next object and gives no verdict itself; other contacts are
 * ignored.
 */
#include "src/levels/reveals/OnCollisionLevel119.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel119::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, "Left");
    if (!item) return;
    mindbend::drop::show(tapTiger.get());
    mindbend::drop::hide(item);
}
