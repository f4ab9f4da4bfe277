/*
 * Locks the first tagged item that arrives and wins at once; the flag makes later arrivals count
 * for nothing.
 */
#include "src/levels/placements/Level_72.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

void Level_72::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item || isGameover) return;
    isGameover = true;
    if (auto* drag = item->get_component<DragInput>()) drag->set_enabled(false);
    AnswerRight();
}
