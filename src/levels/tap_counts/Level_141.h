// Level_141: panels of objects to find, one panel shown at a time. Each correct tap (GetReference141)
// counts; the panel's `maxCounter` moves to the next panel at once, and on the last panel it wins.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/tap_counts/Data.h"

class Level_141 : public BaseStage {
public:
    std::vector<Data> levelData;
    int levelIndex = 0;
    int counter = 0;
    std::vector<engine::handle<engine::object>> panels;

    void UpdateCounter();
};
