/*
 * Judges the nest by its flag at the moment of asking.
 */
#include "src/levels/placements/Level_29.h"

void Level_29::CheckAnswer() {
    if (eggsInNest)
        AnswerWrong();
    else
        AnswerRight();
}
