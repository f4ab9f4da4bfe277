// TiltRoll: rolls a ball the way the phone leans. Each physics step it speeds the object's dynamic body
// (gravity_scale 0) up along the accelerometer's reading in the screen plane, `rollForce` units/s² per g, so
// an upright phone pulls it down the screen, a phone held upside down pulls it up, and a tilt rolls it to the
// lower side. While gameplay is halted the ball stops where it is.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class TiltRoll : public engine::component {
public:
    float rollForce = 12;

    // The push for one reading, in the screen plane.
    static engine::vec2 push(engine::vec3 reading, float force) {
        return {reading.x * force, reading.y * force};
    }

    void fixed_update() override;
};
