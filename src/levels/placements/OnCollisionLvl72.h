// OnCollisionLvl72: a zone that counts the dragged items (tagged "DargTool") inside it. When the last one
// leaves, the still snow gives way to falling snow.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class OnCollisionLvl72 : public engine::component {
public:
    int counter = 0;
    engine::handle<engine::object> staticSnow;
    engine::handle<engine::object> animatedSnow;

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;
};
