// Level_144: the judge of a level whose targets (OnCollision144) each wait for one particular item; the
// `maxCounter`-th item delivered wins the level.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_144 : public BaseStage {
public:
    int counter = 0;
    int maxCounter = 5;

    void UpdateCounter();
};
