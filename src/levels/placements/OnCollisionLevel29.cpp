/*
 * Mirrors the nest's contacts in the level's flag and judges nothing; the level reads the flag
 * when its own check is called.
 */
#include "src/levels/placements/OnCollisionLevel29.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel29::on_collision_enter(const engine::contact& c) {
    if (c.other_tag == mindbend::drop::tool_tag && mainLevel) mainLevel->eggsInNest = true;
}

void OnCollisionLevel29::on_collision_exit(const engine::contact& c) {
    if (c.other_tag == mindbend::drop::tool_tag && mainLevel) mainLevel->eggsInNest = false;
}
