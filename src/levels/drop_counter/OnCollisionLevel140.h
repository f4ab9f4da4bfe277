// OnCollisionLevel140: a target of a sum level. A dragged item (tagged "DargTool") dropped on it is hidden
// and adds the number its object name spells ("4"; a name such as "4 (1)" adds nothing and is silent).
// Items with id 2 show `objectsToEnable`; items with id 1 show `nextObject` when it is set.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/levels/drop_counter/AddNumbers.h"

class OnCollisionLevel140 : public engine::component {
public:
    engine::handle<AddNumbers> mainLevel;
    std::vector<engine::handle<engine::object>> objectsToEnable;
    engine::handle<engine::object> nextObject;

    void on_collision_enter(const engine::contact& c) override;
};
