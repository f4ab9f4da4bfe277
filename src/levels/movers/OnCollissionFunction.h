// OnCollissionFunction: a sign of the cannon level, with a text below it. The first thing that touches it
// closes its collider; when that was the ball (named "ball"), the sign's text turns into a plus.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/movers/Level_63.h"

class OnCollissionFunction : public engine::component {
public:
    engine::handle<Level_63> level63;

    void on_collision_enter(const engine::contact& c) override;
};
