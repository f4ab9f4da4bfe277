// OnCollisionLvl57: one number block of level 57. Touching another block (an object with a DragInput) it
// plays its own sound and hands its number to the level, which merges pairs.
#pragma once

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/placements/Level_57.h"

class OnCollisionLvl57 : public BaseStage {
public:
    int itemNumber = 0;
    engine::handle<Level_57> mainLevel;

    void on_collision_enter(const engine::contact& c) override;
};
