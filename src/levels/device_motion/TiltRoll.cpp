/*
 * Treats the tilt as an acceleration: push() makes it from the reading, step() adds it to the
 * current velocity and caps the result. Nothing here slows the ball when the lean falls inside the
 * dead zone, so this code leaves its velocity as it was.
 */
#include "src/levels/device_motion/TiltRoll.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"
#include "src/mechanics/drag/drag_support.h"

namespace {

float beyond_dead_zone(float g, float dead_zone) {
    return std::fabs(g) < dead_zone ? 0.0f : g;
}

}  // namespace

engine::vec2 TiltRoll::push(engine::vec3 reading, float force, float dead_zone) {
    return {beyond_dead_zone(reading.x, dead_zone) * force, beyond_dead_zone(reading.y, dead_zone) * force};
}

engine::vec2 TiltRoll::step(engine::vec2 velocity, engine::vec2 push, float dt, float max_speed) {
    // With the default rollForce a lean of 0.5 g gives 6 units/s², which adds 0.12 units/s in a
    // step of 0.02 s.
    engine::vec2 v = velocity + push * dt;
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // The second test rules out dividing by zero if max_speed is negative and the ball is at rest.
    if (speed > max_speed && speed > 0) v = v * (max_speed / speed);
    return v;
}

void TiltRoll::fixed_update() {
    engine::rigid_body* body = game_object().get_component<engine::rigid_body>();
    if (!body) return;
    if (mindbend::drag::gameplay_halted()) {
        // Zeroed on every halted step, so the ball starts again from rest afterwards.
        body->set_velocity({0, 0});
        return;
    }
    const engine::input_system* input = engine::input_system::of(rt());
    const engine::vec3 reading = input ? input->acceleration() : engine::vec3{0, -1, 0};
    const float dt = static_cast<float>(rt().time().fixed_delta);
    body->set_velocity(step(body->velocity(), push(reading, rollForce, deadZone), dt, maxSpeed));
}
