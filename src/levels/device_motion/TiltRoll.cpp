#include "src/levels/device_motion/TiltRoll.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"
#include "src/mechanics/drag/drag_support.h"

void TiltRoll::fixed_update() {
    engine::rigid_body* body = game_object().get_component<engine::rigid_body>();
    if (!body) return;
    if (mindbend::drag::gameplay_halted()) {
        body->set_velocity({0, 0});
        return;
    }
    const engine::input_system* input = engine::input_system::of(rt());
    const engine::vec3 reading = input ? input->acceleration() : engine::vec3{0, -1, 0};
    const float dt = static_cast<float>(rt().time().fixed_delta);
    body->set_velocity(body->velocity() + push(reading, rollForce) * dt);
}
