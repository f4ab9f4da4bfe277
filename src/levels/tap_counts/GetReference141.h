// GetReference141: one tappable object of level 141. A tap switches off its own box collider (it is
// tapped once), replays its own tween and either counts for `mainLevel` (a correct object) or fails it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/shape_colliders.h"
#include "src/levels/common/TweenAnimation.h"

class Level_141;

class GetReference141 : public engine::component {
public:
    engine::handle<TweenAnimation> anime;
    engine::handle<engine::box_collider> _collider2D;
    engine::handle<Level_141> mainLevel;
    bool isUpdateCounter = false;

    void PerformTask();

    void start() override;
};
