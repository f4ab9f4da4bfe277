// TiltRoll: rolls a ball the way the phone leans. Each physics step it speeds the object's dynamic body
// (gravity_scale 0) up along the accelerometer's reading in the screen plane, `rollForce` units/s² per g,
// so an upright phone pulls it down the screen, a phone held upside down pulls it up, and a tilt rolls it
// to the lower side. A lean under `deadZone` g along an axis (a hand's tremble) pulls nothing that way,
// and the ball never goes faster than `maxSpeed`. While gameplay is halted the ball stops where it is.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class TiltRoll : public engine::component {
public:
    float rollForce = 12;
    float deadZone = 0.2f;
    float maxSpeed = 6;

    // The speed-up for one reading, in the screen plane.
    static engine::vec2 push(engine::vec3 reading, float force, float dead_zone);
    // The new velocity after one step of `dt` seconds, no faster than `max_speed`.
    static engine::vec2 step(engine::vec2 velocity, engine::vec2 push, float dt, float max_speed);

    void fixed_update() override;
};
