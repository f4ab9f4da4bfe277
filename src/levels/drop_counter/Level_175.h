// Level_175: the judge of a level whose targets (OnCollision177) each take one matching item. It counts
// them; CheckAnswer wins the level once `maxCounter` have been delivered.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_175 : public BaseStage {
public:
    int counter = 0;
    int maxCounter = 3;

    void IncrementCounter();
    void CheckAnswer();
};
