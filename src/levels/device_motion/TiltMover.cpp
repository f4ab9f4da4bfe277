#include "src/levels/device_motion/TiltMover.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"
#include "src/levels/common/level_support.h"

engine::vec2 TiltMover::drift(engine::vec3 acceleration) const {
    const float sign = floatsUp ? -1.0f : 1.0f;
    return engine::vec2{acceleration.x, acceleration.y} * (speed * sign);
}

void TiltMover::fixed_update() {
    auto* body = game_object().get_component<engine::rigid_body>();
    if (!body) return;
    if (mindbend::level::halted()) {
        body->set_velocity({});
        return;
    }
    const engine::input_system* input = engine::input_system::of(rt());
    const engine::vec2 target = drift(input ? input->acceleration() : engine::vec3{0, -1, 0});
    const engine::vec2 v = body->velocity();
    const float k = std::clamp(static_cast<float>(rt().time().fixed_delta) * response, 0.0f, 1.0f);
    body->set_velocity(v + (target - v) * k);
}
