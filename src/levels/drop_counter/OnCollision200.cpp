/*
 * Sorts arriving items by tag and passes the verdict to Level_200; items with neither tag are left
 * alone.
 */
#include "src/levels/drop_counter/OnCollision200.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollision200::on_collision_enter(const engine::contact& c) {
    Level_200* level = mainLevel.get();
    if (!level) return;
    // IncrementTaps gives this same tag to `cigratte`, which makes it count here from then on.
    if (engine::object* item = mindbend::drop::tagged_item(c, Level_200::countable_tag)) {
        mindbend::drop::hide(item);
        level->IncrementCounter();
    } else if (engine::object* wrong = mindbend::drop::tagged_item(c, wrong_tag)) {
        mindbend::drop::hide(wrong);
        mindbend::drop::play_stage_clip(*level, 1);
        level->AnswerWrong();
    }
}
