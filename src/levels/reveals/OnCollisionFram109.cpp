/*
 * Swaps the frame and the man on a tool contact and reports the win through the shared Level_109.
 * Acceptance rests on the tag alone; picTaken is not consulted here.
 */
#include "src/levels/reveals/OnCollisionFram109.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionFram109::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    mindbend::drop::hide(item);
    mindbend::drop::show(frameWithMan.get());
    mindbend::drop::hide(manOnSofa.get());
    mindbend::drop::show(manStanding.get());
    if (Level_109* level = mainLevel.get()) level->AnswerRight();
    mindbend::drop::hide(frameWithBodyBuilder.get());
}
