// TiltMover: moves its object's rigid body by how the phone is tilted, as a ball rolls or a balloon
// drifts in a box held in the hand. Each physics step the velocity eases toward the accelerometer's
// reading in the screen's plane times `speed` (units per second per g); with `floatsUp` the body moves
// against that pull, as something lighter than air does. It stands still while gameplay is halted.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class TiltMover : public engine::component {
public:
    float speed = 4;     // world units per second for a pull of 1 g
    float response = 3;  // how fast the velocity follows the pull, per second
    bool floatsUp = false;

    void fixed_update() override;

    // The velocity the body drifts toward for an accelerometer reading.
    engine::vec2 drift(engine::vec3 acceleration) const;
};
