// HoldTogether: a stage won by holding every one of `spots` at the same moment, each under a finger of
// its own. A spot counts while a finger that went down on it stays down; lifting it clears the spot, so
// one finger visiting the spots in turn never wins. The first frame with all of them held answers right.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"

class TouchEvents;

class HoldTogether : public BaseStage {
public:
    std::vector<engine::handle<TouchEvents>> spots;

    // True when every spot is held and no finger is counted on two of them.
    bool all_held() const;

    void update() override;
};
