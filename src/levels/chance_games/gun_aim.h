// Pointing the gallery's gun: the crosshair goes to a point and the gun turns toward where the pointer
// touches the screen.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace mindbend::gallery {

struct aim {
    engine::vec2 direction{};  // from the gun to the touch
    float angle = 0;           // degrees, counter-clockwise from +x
};

// The primary pointer as a world point (the main camera's), or the origin without a camera.
engine::vec2 pointer_world(engine::runtime& rt);

// Turns `gun` toward `touch` (its picture points along +x at rotation 0) and returns the aim; without
// a gun the aim is measured from the origin.
aim aim_at(engine::object* gun, engine::vec2 touch);

// Moves the crosshair to a world point, keeping its depth.
void move_cross_hair(engine::object* cross_hair, engine::vec2 to);

}  // namespace mindbend::gallery
