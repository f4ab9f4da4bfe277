// Stage_11: one target of level 11. It takes the first dragged item (tagged "DargTool") whose
// SmoothDragInput id differs from its own `thisObjectId`, hides it and counts it on the level, then takes
// no more. An item carrying the target's own id is hidden and fails the level, whenever it comes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/drop_counter/Level_11.h"

class Stage_11 : public engine::component {
public:
    engine::handle<::Level_11> Level_11;
    int collisionObjectId = 0;  // id of the last item seen
    int thisObjectId = 0;
    bool collissionDetection = true;

    void on_collision_enter(const engine::contact& c) override;
};
