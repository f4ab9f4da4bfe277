/*
 * Adds one per call and wins at exactly `maxCounter`, so later calls win nothing more.
 */
#include "src/levels/drop_counter/Level_144.h"

void Level_144::UpdateCounter() {
    counter += 1;
    if (counter == maxCounter) AnswerRight();
}
