/*
 * Lets one item through to Level_11's count, using `collissionDetection` as a latch that stays
 * open after a wrong item.
 */
#include "src/levels/drop_counter/Stage_11.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/SmoothDragInput.h"

void Stage_11::on_collision_enter(const engine::contact& c) {
    if (!collissionDetection) return;
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    const SmoothDragInput* drag = item ? item->get_component<SmoothDragInput>() : nullptr;
    ::Level_11* level = Level_11.get();
    if (!drag || !level) return;
    collisionObjectId = drag->itemId;
    mindbend::drop::hide(item);
    if (collisionObjectId == thisObjectId) {
        level->AnswerWrong();
        return;
    }
    // The latch closes before the level is told, so a further contact returns at the top.
    collissionDetection = false;
    level->count += 1;
    level->IsCounter();
}
