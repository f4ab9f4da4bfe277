// Level_11: the judge of a level where four items must each find a target of their own. Its targets
// (Stage_11) count every accepted item; the fourth ends the level as won.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_11 : public BaseStage {
public:
    int count = 0;

    static constexpr int needed = 4;

    // Right once four items were accepted.
    void IsCounter();
};
