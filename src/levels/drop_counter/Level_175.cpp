/*
 * Keeps counting and judging apart, so a caller must increment before it checks.
 */
#include "src/levels/drop_counter/Level_175.h"

void Level_175::IncrementCounter() {
    counter += 1;
}

void Level_175::CheckAnswer() {
    if (counter == maxCounter) AnswerRight();
}
