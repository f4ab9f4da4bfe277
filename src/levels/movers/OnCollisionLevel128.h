// OnCollisionLevel128: a wall of the shark level. A shark (tagged "Correct_Item") that touches it turns.
#pragma once

#include "engine/core/component.h"

class OnCollisionLevel128 : public engine::component {
public:
    void on_collision_enter(const engine::contact& c) override;
};
