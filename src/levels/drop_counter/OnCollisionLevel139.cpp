/*
 * Switches this object's scale between two values as one matching item comes and goes.
 */
#include "src/levels/drop_counter/OnCollisionLevel139.h"

#include "engine/core/object.h"
#include "src/mechanics/drag/DragInput.h"

void OnCollisionLevel139::start() {
    // Must run before any contact changes the scale, as the enter handler restores this value.
    defaultScale = transform().local_scale;
}

bool OnCollisionLevel139::is_the_item(const engine::contact& c) const {
    const engine::object* item = c.other.get();
    const DragInput* drag = item ? item->get_component<DragInput>() : nullptr;
    return drag && drag->itemId == itemID;
}

void OnCollisionLevel139::on_collision_enter(const engine::contact& c) {
    if (is_the_item(c)) transform().local_scale = defaultScale;
}

void OnCollisionLevel139::on_collision_exit(const engine::contact& c) {
    // `glassScale` holds just x and y, so z becomes 0 here; entering brings back the saved z.
    if (is_the_item(c)) transform().local_scale = {glassScale.x, glassScale.y, 0};
}
