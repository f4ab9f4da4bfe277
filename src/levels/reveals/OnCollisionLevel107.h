// OnCollisionLevel107: a target that is its level's judge. The first dragged tool (tagged "DargTool") that
// touches it disappears, the question changes to the level's second question, shared clip 1 sounds and
// the level is won.
#pragma once

#include "src/core/stage/BaseStage.h"

class OnCollisionLevel107 : public BaseStage {
public:
    void on_collision_enter(const engine::contact& c) override;
};
