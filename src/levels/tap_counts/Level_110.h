// Level_110: each tap on the counted object blocks input for 2 s, then marks the next of `crosses`; the
// third counted tap switches the lists, plays stage clip 0 and wins.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"

class Level_110 : public BaseStage {
public:
    int counter = 0;
    std::vector<engine::handle<engine::object>> crosses;
    std::vector<engine::handle<engine::object>> objectsToEnable;
    std::vector<engine::handle<engine::object>> objectsToDisable;

    static constexpr int taps_to_win = 3;
    static constexpr double busy_seconds = 2;

    void IncrementCounter();

private:
    engine::routine count_tap();
};
