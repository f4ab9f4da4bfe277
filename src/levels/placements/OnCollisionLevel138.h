// OnCollisionLevel138: where the last bulb is taken to. A dragged item (tagged "DargTool") arriving marks
// the bulb removed and wins when three switches are already on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/placements/Level_138.h"

class OnCollisionLevel138 : public engine::component {
public:
    engine::handle<Level_138> mainLevel;

    void on_collision_enter(const engine::contact& c) override;
};
