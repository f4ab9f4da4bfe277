// OnCollision177: a target of level 175 that takes the one dragged item (tagged "DargTool") whose DragInput
// id is `itemID`: it closes itself, hides the item, counts it and switches its lists (`objsToDisable`
// first). Any other item is stopped where the first object of `objsToEnable` stands and fails the level.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/levels/drop_counter/Level_175.h"

class OnCollision177 : public engine::component {
public:
    int itemID = 0;
    engine::handle<Level_175> mainLevel;
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;

    void on_collision_enter(const engine::contact& c) override;
};
