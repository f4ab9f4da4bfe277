// Level_85: two pieces, the objects named "1" and "2", must lie in one slot at the same time. The slot
// (OnCollisionLevel85) keeps the two flags; the moment both are set the level is won, once.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_85 : public BaseStage {
public:
    bool firstTringle = false;
    bool secondTringle = false;
    bool isGameOver = false;

    // Wins when both pieces are in and the level is not over yet.
    void CheckAnswer();
};
