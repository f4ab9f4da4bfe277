// AddNumbers: the judge of a level won by a sum. Each number added goes onto `sum`; the level is won when
// the sum reaches the stage's CorrectAnswer exactly and lost as soon as it goes past it.
#pragma once

#include "src/core/stage/BaseStage.h"

class AddNumbers : public BaseStage {
public:
    int sum = 0;

    void AddNumber(int number);
};
