/*
 * Counts items on contact exit and marks them as spent through their tag.
 */
#include "src/levels/drop_counter/OnCollisionLevel113.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel113::on_collision_exit(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    // After this, tagged_item returns null for the item's next exit.
    item->tag = spent_tag;
    if (Level_113* level = mainLevel.get()) level->IncrementCounter();
}
