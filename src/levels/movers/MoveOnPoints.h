// MoveOnPoints: moves its object through `wayPoints` in order at a fixed speed once `allowTrailMove` is
// set, and stops at the last one.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class MoveOnPoints : public engine::component {
public:
    std::vector<engine::handle<engine::object>> wayPoints;
    int currentPoint = 0;
    bool allowTrailMove = false;

    static constexpr float speed = 3;
    static constexpr float reach_radius = 0.1f;

    void update() override;
};
