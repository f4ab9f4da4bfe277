/*
 * Counts each bar once on the shared level and unlocks the truck at the threshold.
 */
#include "src/levels/placements/DisableMultiDragOnCollision.h"

#include "engine/core/object.h"

void DisableMultiDragOnCollision::on_collision_enter(const engine::contact& c) {
    engine::object* bar = c.other.get();
    SmoothDragInput* drag = bar ? bar->get_component<SmoothDragInput>() : nullptr;
    if (!drag || !drag->enabled() || c.other_tag != bar_tag) return;
    if (Level_78* level = mainLevel.get()) {
        level->counter += 1;
        if (level->counter >= bars_to_unlock)
            if (Multiple_DragInput* truck = TruckDragInput.get()) truck->set_enabled(true);
    }
    // The disabled drag also marks the bar as counted, since the guard above rejects it on another
    // contact.
    drag->set_enabled(false);
}
