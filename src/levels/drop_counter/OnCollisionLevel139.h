// OnCollisionLevel139: an object of level 139 that reacts to one item (DragInput id `itemID`): while the
// item touches it, it has its own first-frame scale; once the item leaves, it takes `glassScale`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class OnCollisionLevel139 : public engine::component {
public:
    engine::vec3 defaultScale{1, 1, 1};
    int itemID = 0;
    engine::vec2 glassScale{1, 1};

    void start() override;
    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;

private:
    bool is_the_item(const engine::contact& c) const;
};
