/*
 * Steers a physics body by phone tilt: fixed_update() takes the reading, drift() turns it into a
 * target velocity, and next_velocity() moves the current velocity part of the way there. Because
 * the tilt sets a target speed, a level phone brings the body to rest.
 */
#include "src/levels/device_motion/TiltMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"
#include "src/levels/common/level_support.h"

namespace {

float beyond_dead_zone(float g, float dead_zone) {
    // A cut-off, not a subtraction: with a dead zone of 0.2, a pull of 0.19 gives 0 and 0.2 passes
    // in full.
    return std::fabs(g) < dead_zone ? 0.0f : g;
}

}  // namespace

engine::vec2 TiltMover::drift(engine::vec3 acceleration) const {
    const float sign = floatsUp ? -1.0f : 1.0f;
    return engine::vec2{beyond_dead_zone(acceleration.x, deadZone),
                        beyond_dead_zone(acceleration.y, deadZone)} *
           (speed * sign);
}

engine::vec2 TiltMover::next_velocity(engine::vec2 velocity, engine::vec3 acceleration, float dt) const {
    // At response 3 a step of 0.02 s covers 6% of the gap; the upper clamp keeps a long step from
    // overshooting the target.
    const float k = std::clamp(dt * response, 0.0f, 1.0f);
    engine::vec2 v = velocity + (drift(acceleration) - velocity) * k;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Scales both axes alike, so the cap keeps the direction.
    if (maxSpeed > 0 && length > maxSpeed) v = v * (maxSpeed / length);
    return v;
}

void TiltMover::fixed_update() {
    auto* body = game_object().get_component<engine::rigid_body>();
    if (!body) return;
    if (mindbend::level::halted()) {
        body->set_velocity({});
        return;
    }
    const engine::input_system* input = engine::input_system::of(rt());
    const engine::vec3 reading = input ? input->acceleration() : engine::vec3{0, -1, 0};
    body->set_velocity(next_velocity(body->velocity(), reading, static_cast<float>(rt().time().fixed_delta)));
}
