/*
 * Plays its sound and reports only its own number, so a pair needs the other block to report as
 * well.
 */
#include "src/levels/placements/OnCollisionLvl57.h"

#include "engine/core/object.h"
#include "src/mechanics/drag/DragInput.h"

void OnCollisionLvl57::on_collision_enter(const engine::contact& c) {
    const engine::object* other = c.other.get();
    if (!other || !other->get_component<DragInput>()) return;
    if (engine::audio_source* source = audioSource.get()) source->play();
    if (Level_57* level = mainLevel.get()) level->CheckValue(itemNumber);
}
