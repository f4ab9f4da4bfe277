// Level_71: the judge of slots that take an item only once it has rested on them for a second
// (OnCollisionLvl71). The third item placed wins; an item held on a slot that is not its own fails.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_71 : public BaseStage {
public:
    int counter = 0;
    bool IsGameOver = false;

    static constexpr int needed = 3;

    void CheckAnswer();
};
