// TiltMover: moves its object's dynamic body (gravity_scale 0) by how the phone is held, as a ball rolls
// or a balloon drifts in a box held in the hand. Each physics step the velocity eases toward the
// accelerometer's reading in the screen's plane times `speed` (units per second per g), at `response` per
// second; with `floatsUp` the body moves against that pull, as something lighter than air does. A lean
// under `deadZone` g along an axis (a hand's tremble) pulls nothing that way, and with `maxSpeed` above 0
// the body never goes faster than that. It stands still while gameplay is halted.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class TiltMover : public engine::component {
public:
    float speed = 4;     // world units per second for a pull of 1 g
    float response = 3;  // how fast the velocity follows the pull, per second
    bool floatsUp = false;
    float deadZone = 0;  // g along one axis that pulls nothing
    float maxSpeed = 0;  // world units per second; 0 for no cap

    void fixed_update() override;

    // The velocity the body drifts toward for an accelerometer reading.
    engine::vec2 drift(engine::vec3 acceleration) const;
    // The velocity after one step of `dt` seconds from `velocity` under that reading.
    engine::vec2 next_velocity(engine::vec2 velocity, engine::vec3 acceleration, float dt) const;
};
