// The world's own touch test between two fixtures, for the body pairs Box2D makes no contacts for
// (kinematic against static or kinematic). Internal to engine/physics.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct shape_touch {
    bool touching = false;
    std::vector<vec2> points;  // world points, solid pairs only
    vec2 normal{};             // from a to b, solid pairs only
};

// Sensor pairs test for overlap; solid pairs build a contact manifold as Box2D would. Two edges never touch.
shape_touch test_touch(b2Fixture& a, b2Fixture& b, bool sensor);

}  // namespace engine
