// Level_72: the judge of "let it snow": the first dragged item (tagged "DargTool") to reach it stays
// there and wins the level.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_72 : public BaseStage {
public:
    bool isGameover = false;

    void on_collision_enter(const engine::contact& c) override;
};
