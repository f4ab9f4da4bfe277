// Level_138: the judge of the lights. `counter` is the number of switches on; the level is won at the
// moment three switches are on and the last bulb has been taken out, whichever comes second.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_138 : public BaseStage {
public:
    int counter = 0;
    bool lastLightRemoved = false;

    static constexpr int switches_needed = 3;

    void IncrementCounter();
    void DecrementCounter();
    void CheckAnswer();
};
