/*
 * Works on contact exit, so an item counts when it is taken out of the zone, and Level_200 decides
 * when phase 1 is over.
 */
#include "src/levels/drop_counter/OnCollision192.h"

#include "engine/audio/audio_source.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

void OnCollision192::on_collision_exit(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    // An item without a DragInput has nothing to lock but is still counted.
    if (auto* drag = item->get_component<DragInput>()) drag->set_enabled(false);
    if (Level_200* level = mainLevel.get()) level->IncrementTaps();
    if (auto* source = game_object().get_component<engine::audio_source>()) source->play();
}
