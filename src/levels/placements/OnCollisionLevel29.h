// OnCollisionLevel29: the nest. An item tagged "DargTool" arriving sets its level's `eggsInNest`, one
// leaving clears it: the last contact decides.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/placements/Level_29.h"

class OnCollisionLevel29 : public engine::component {
public:
    engine::handle<Level_29> mainLevel;

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;
};
