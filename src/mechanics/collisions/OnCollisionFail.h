// OnCollisionFail: a piece that fails the level the first time it touches anything tagged "Wrong": its
// colliders go off and its stage answers wrong.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class BaseStage;

class OnCollisionFail : public engine::component {
public:
    engine::handle<BaseStage> baseStage;
    bool isGameOver = false;

    void on_collision_enter(const engine::contact& c) override;
};
