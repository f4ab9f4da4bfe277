/*
 * Each increment is checked at once, and only an exact match with maxCounter switches objects and
 * schedules the win.
 */
#include "src/levels/zones/Level_64.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_64::IncrementCounter() {
    counter += 1;
    CheckAnswer();
}

void Level_64::CheckAnswer() {
    if (counter != maxCounter) return;
    mindbend::drop::toggle(objectsToEnable, objectsToDisable);
    invoke("AnswerRight", delay);
}
