// OnCollisionLevel76: a target that is its level's judge. The first dragged tool (tagged "DargTool") that
// touches it ends the level as won: both items stop dragging, the tool disappears and the target closes.
#pragma once

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/DragInput.h"

class OnCollisionLevel76 : public BaseStage {
public:
    engine::handle<DragInput> dragInput1;
    engine::handle<DragInput> dragInput2;

    void on_collision_enter(const engine::contact& c) override;
};
