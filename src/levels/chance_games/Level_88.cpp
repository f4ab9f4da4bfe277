/*
 * Removes pieces from the per-kind counts and judges the fight again after every report.
 */
#include "src/levels/chance_games/Level_88.h"

void Level_88::UpdateStatus(int k) {
    if (k >= static_cast<int>(Piece88::rock) && k <= static_cast<int>(Piece88::scissor))
        Eliminate(static_cast<Piece88>(k));
    else
        Check();
}

void Level_88::Eliminate(Piece88 kind) {
    int& count = kind == Piece88::rock ? rocks : kind == Piece88::paper ? papers : scissors;
    // A kind already at zero leaves `counter` alone, so it counts only real removals.
    if (count > 0) {
        count -= 1;
        counter += 1;
    }
    Check();
}

void Level_88::Check() {
    if (papers == 0) AnswerWrong();
    if (rocks == 0 && scissors == 0 && papers != 1) AnswerWrong();
    // Starting from 2 rocks, 1 paper and 2 scissors with `maxCount` 4, the fourth removal leaves
    // one paper and wins.
    if (counter == maxCount) {
        if (papers == 1)
            AnswerRight();
        else
            AnswerWrong();
    }
}
