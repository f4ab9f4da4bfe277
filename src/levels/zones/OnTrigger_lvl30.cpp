/*
 * Feeds entries and exits to Level_30, whose isGameover silences both. Entry and exit share one
 * matching test, so a matching item that leaves takes back the count it added.
 */
#include "src/levels/zones/OnTrigger_lvl30.h"

#include "engine/physics/shape_colliders.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

bool OnTrigger_lvl30::is_matching_item(const engine::contact& c) const {
    // The tag is tested through the contact, while the DragInput may sit on a parent, so a tagged
    // child can stand for the whole item.
    const engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    const DragInput* drag = item ? item->get_component_in_parent<DragInput>() : nullptr;
    return drag && drag->itemId == itemID;
}

void OnTrigger_lvl30::play_clip() const {
    if (const Level_30* level = mainLevel.get()) mindbend::drop::play_once(level->audioSource.get(), clip);
}

void OnTrigger_lvl30::on_trigger_enter(const engine::contact& c) {
    Level_30* level = mainLevel.get();
    if (!level || level->isGameover) return;
    // A tagged tool with another id takes neither branch unless it also passes the "Wrong" test:
    // it is not counted and does not fail the level.
    if (is_matching_item(c)) {
        level->counter += 1;
        level->CheckAnswer();
        play_clip();
    } else if (engine::object* wrong = mindbend::drop::tagged_item(c, "Wrong")) {
        if (auto* box = wrong->get_component<engine::box_collider>()) box->set_enabled(false);
        level->WrongAnswer();
        play_clip();
    }
}

void OnTrigger_lvl30::on_trigger_exit(const engine::contact& c) {
    Level_30* level = mainLevel.get();
    if (level && !level->isGameover && is_matching_item(c)) level->counter -= 1;
}
