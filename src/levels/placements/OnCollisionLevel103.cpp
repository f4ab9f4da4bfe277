/*
 * Tracks two tagged pieces with a flag each and, on the entry that completes the pair, plays the
 * clip, swaps the pieces and gives the win.
 */
#include "src/levels/placements/OnCollisionLevel103.h"

#include "src/core/sound/SoundManager.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel103::on_collision_enter(const engine::contact& c) {
    if (c.other_tag == first_tag) triangle1InPlace = true;
    if (c.other_tag == second_tag) triangle2InPlace = true;
    if (!triangle1InPlace || !triangle2InPlace) return;
    // Sound is optional: without a SoundManager the swap and the win still follow.
    if (const SoundManager* sound = SoundManager::Instance.get())
        mindbend::drop::play_once(sound->sfx_Source.get(), clip);
    mindbend::drop::hide(triangle1.get());
    mindbend::drop::hide(triangle2.get());
    mindbend::drop::show(whitetriangle.get());
    if (BaseStage* stage = mainLevel.get()) stage->AnswerRight();
    mindbend::drop::hide(triangle3.get());
}

void OnCollisionLevel103::on_collision_exit(const engine::contact& c) {
    // Leaving undoes the entry, so both pieces must be in at the same moment.
    if (c.other_tag == first_tag) triangle1InPlace = false;
    if (c.other_tag == second_tag) triangle2InPlace = false;
}
