/*
 * Answers right when `counter` equals `switches_needed` and `lastLightRemoved` is set, whichever
 * comes last.
 */
#include "src/levels/placements/Level_138.h"

void Level_138::IncrementCounter() {
    counter += 1;
    if (counter == switches_needed && lastLightRemoved) AnswerRight();
}

void Level_138::DecrementCounter() {
    counter -= 1;
}

void Level_138::CheckAnswer() {
    if (lastLightRemoved && counter == switches_needed) AnswerRight();
}
