// OnCollision144: a target of level 144. When the item whose DragInput id is `itemID` touches it
// (whatever its tag), the object lists are switched (`objsToEnable` first) and the level counts one more.
// Objects without a DragInput are ignored.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/levels/drop_counter/Level_144.h"

class OnCollision144 : public engine::component {
public:
    int itemID = 0;
    engine::handle<Level_144> mainLevel;
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;

    void on_collision_enter(const engine::contact& c) override;
};
