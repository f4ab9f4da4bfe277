/*
 * Swaps two indicators as the tagged spot comes and goes; each handler shows one and hides the
 * other, so exit undoes entry.
 */
#include "src/levels/placements/OnCollisionLvl60.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLvl60::on_collision_enter(const engine::contact& c) {
    if (c.other_tag != spot_tag) return;
    mindbend::drop::show(parkingArea.get());
    mindbend::drop::hide(noParkingArea.get());
}

void OnCollisionLvl60::on_collision_exit(const engine::contact& c) {
    if (c.other_tag != spot_tag) return;
    mindbend::drop::hide(parkingArea.get());
    mindbend::drop::show(noParkingArea.get());
}
