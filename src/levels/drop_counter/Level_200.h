// Level_200: the judge of a two-phase level. Phase 1 counts the items taken out of a first zone
// (OnCollision192, IncrementTaps); at `tapsNeed` the lists switch and `cigratte` becomes countable (tag
// "Correct"). Phase 2 counts the "Correct" items delivered to a second zone (OnCollision200,
// IncrementCounter); the `maxCounter`-th wins the level with stage clip 0.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Level_200 : public BaseStage {
public:
    int taps = 0;
    int tapsNeed = 3;
    int counter = 0;
    int maxCounter = 4;
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;
    engine::handle<engine::object> cigratte;

    static constexpr const char* countable_tag = "Correct";

    void IncrementTaps();
    void IncrementCounter();
};
