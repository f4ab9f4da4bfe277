/*
 * Matches a touching item by its drag id, then passes the delivery on to Level_144, which decides
 * the win.
 */
#include "src/levels/drop_counter/OnCollision144.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

void OnCollision144::on_collision_enter(const engine::contact& c) {
    const engine::object* item = c.other.get();
    const DragInput* drag = item ? item->get_component<DragInput>() : nullptr;
    if (!drag || drag->itemId != itemID) return;
    // The lists switch before the level is told, so the new objects are already in place if this
    // delivery wins.
    mindbend::drop::toggle(objsToEnable, objsToDisable);
    if (Level_144* level = mainLevel.get()) level->UpdateCounter();
}
