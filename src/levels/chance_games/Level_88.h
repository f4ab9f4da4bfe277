// Level_88: the judge of a rock-paper-scissors fight. It counts the pieces of each kind still in play
// and the eliminations so far. Paper must survive alone: no paper left fails, only papers left but not
// exactly one fails, and at `maxCount` eliminations exactly one paper wins and anything else fails.
#pragma once

#include "src/core/stage/BaseStage.h"

enum class Piece88 { rock = 1, paper = 2, scissor = 3 };

class Level_88 : public BaseStage {
public:
    int rocks = 0;
    int papers = 0;
    int scissors = 0;
    int maxCount = 0;
    int counter = 0;

    // Eliminates one piece of kind k (1 rock, 2 paper, 3 scissor); any other k only runs the check.
    void UpdateStatus(int k);
    void Eliminate(Piece88 kind);
    void Check();
};
