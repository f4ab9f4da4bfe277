// Level_193: counts taps and switches the lists at the `maxCounter`-th. It reports nothing: the objects
// it reveals carry the level's answer.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Level_193 : public BaseStage {
public:
    int counter = 0;
    int maxCounter = 21;
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;

    void IncrementCounter();
};
