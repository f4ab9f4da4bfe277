// Level_64: the judge of zones that must hold `maxCounter` items at once. Its zones (Stage_64) count items
// tagged "correctPos" in and out; when the count reaches `maxCounter` the object lists switch at once and
// the level is won `delay` seconds later.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Level_64 : public BaseStage {
public:
    int counter = 0;
    std::vector<engine::handle<engine::object>> objectsToEnable;
    std::vector<engine::handle<engine::object>> objectsToDisable;
    int maxCounter = 2;
    float delay = 2.5f;

    void IncrementCounter();
    void CheckAnswer();
};
