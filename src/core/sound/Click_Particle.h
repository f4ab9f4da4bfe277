// Click_Particle: a burst of particles where the player touches the screen. Each frame in which the
// primary pointer goes down, the touch point is taken through the main camera into the world and the
// particle system replays there. One per scene: a second one removes its own object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/particle_system.h"

class Click_Particle : public engine::component {
public:
    static engine::handle<Click_Particle> Instance;
    engine::handle<engine::particle_system> clickParticles;
    engine::vec2 pos;  // the last touch, in world units

    // Moves the particle system to (x, y, 0) and plays it again from the start.
    void PlayClickParticles(float x, float y);

    void awake() override;
    void update() override;

private:
    bool duplicate_ = false;
};
