// OnCollisionLevel119: a target of level 119. The item tagged "Left" that touches it disappears and
// `tapTiger` appears; what that object offers carries the level on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class OnCollisionLevel119 : public engine::component {
public:
    engine::handle<engine::object> tapTiger;

    void on_collision_enter(const engine::contact& c) override;
};
