// OnCollisionLevel113: the zone of level 113. Each dragged item (tagged "DargTool") that leaves it loses
// its tag, so it counts once, and is counted on the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/drop_counter/Level_113.h"

class OnCollisionLevel113 : public engine::component {
public:
    engine::handle<Level_113> mainLevel;

    static constexpr const char* spent_tag = "Untagged";

    void on_collision_exit(const engine::contact& c) override;
};
