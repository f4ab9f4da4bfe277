/*
 * Runs two counters in turn, the first of which prepares the objects that the second one counts.
 */
#include "src/levels/drop_counter/Level_200.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_200::IncrementTaps() {
    taps += 1;
    // Equality lets the switch happen once: with `tapsNeed` 3, taps 1, 2 and 4 stop here.
    if (taps != tapsNeed) return;
    mindbend::drop::toggle(objsToEnable, objsToDisable);
    if (engine::object* last = cigratte.get()) last->tag = countable_tag;
}

void Level_200::IncrementCounter() {
    counter += 1;
    if (counter != maxCounter) return;
    mindbend::drop::play_stage_clip(*this, 0);
    AnswerRight();
}
