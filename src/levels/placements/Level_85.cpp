/*
 * Wins once, when both flags stand and no win came before.
 */
#include "src/levels/placements/Level_85.h"

void Level_85::CheckAnswer() {
    if (!firstTringle || !secondTringle || isGameOver) return;
    isGameOver = true;
    AnswerRight();
}
