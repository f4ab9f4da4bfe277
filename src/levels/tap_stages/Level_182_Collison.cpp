/*
 * Only adds and shows the points; Level_182's update compares them with the total, so the win is
 * decided there.
 */
#include "src/levels/tap_stages/Level_182_Collison.h"

#include <string>

#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/tap_stages/Level_182.h"

void Level_182_Collison::on_trigger_enter(const engine::contact& c) {
    Level_182* level = ref182.get();
    // The tag test keeps other objects that enter the zone from scoring.
    if (!level || !mindbend::drop::tagged_item(c, ball_tag)) return;
    level->points += 1;
    if (engine::ui_text* t = score.get()) t->set_text(std::to_string(level->points));
    mindbend::drop::play_stage_clip(*level, 1);
}
