// OnCollision192: the first zone of level 200. A dragged item (tagged "DargTool") that leaves it is locked
// where it is put (its DragInput off), counted as one phase-1 step, and the zone's own audio source plays.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/drop_counter/Level_200.h"

class OnCollision192 : public engine::component {
public:
    engine::handle<Level_200> mainLevel;

    void on_collision_exit(const engine::contact& c) override;
};
