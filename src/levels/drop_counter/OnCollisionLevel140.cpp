/*
 * Reads two things from a dropped item: its id picks what to show, and its object name gives the
 * number to add.
 */
#include "src/levels/drop_counter/OnCollisionLevel140.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel140::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    AddNumbers* level = mainLevel.get();
    if (!item || !level) return;
    const std::optional<int> id = mindbend::drop::item_id(*item);
    if (!id) return;
    if (*id == 2) mindbend::drop::toggle(objectsToEnable, {});
    if (*id == 1) mindbend::drop::show(nextObject.get());
    // Comes before the name is read, so an item whose name is no number disappears too.
    mindbend::drop::hide(item);
    const std::optional<int> number = mindbend::drop::name_number(item->name);
    if (!number) return;
    level->AddNumber(*number);
    mindbend::drop::play_stage_clip(*level, 0);
}
