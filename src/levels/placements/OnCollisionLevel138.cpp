/*
 * Records the bulb's removal before asking the level to judge, so that the check can see it.
 */
#include "src/levels/placements/OnCollisionLevel138.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel138::on_collision_enter(const engine::contact& c) {
    Level_138* level = mainLevel.get();
    if (c.other_tag != mindbend::drop::tool_tag || !level) return;
    level->lastLightRemoved = true;
    level->CheckAnswer();
}
