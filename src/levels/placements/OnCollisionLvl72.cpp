/*
 * Counts tagged items in and out and switches the snow when an exit empties the zone; a later
 * entry does not switch it back.
 */
#include "src/levels/placements/OnCollisionLvl72.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLvl72::on_collision_enter(const engine::contact& c) {
    if (c.other_tag == mindbend::drop::tool_tag) counter += 1;
}

void OnCollisionLvl72::on_collision_exit(const engine::contact& c) {
    if (c.other_tag != mindbend::drop::tool_tag) return;
    counter -= 1;
    if (counter > 0) return;
    mindbend::drop::hide(staticSnow.get());
    mindbend::drop::show(animatedSnow.get());
}
