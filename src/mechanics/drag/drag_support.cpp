#include "src/mechanics/drag/drag_support.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_router.h"
#include "src/core/hud/game_calls.h"

namespace mindbend::drag {

std::optional<engine::vec3> screen_to_world(engine::runtime& rt, engine::vec2 screen, float depth) {
    engine::camera* cam = engine::camera::main(rt);
    if (!cam) return std::nullopt;
    return cam->screen_to_world(screen, depth);
}

engine::vec2 pointer(engine::runtime& rt) {
    engine::input_system* in = engine::input_system::of(rt);
    return in ? in->pointer_position() : engine::vec2{};
}

bool gameplay_halted() {
    return mindbend::gameplay_stopped();
}

bool grabs(engine::object& o, engine::vec2 screen) {
    engine::physics_world* world = engine::physics_world::of(o.rt());
    auto world_point = screen_to_world(o.rt(), screen, 0);
    if (!world || !world_point) return false;
    engine::raycast_hit hit = world->raycast(world_point->xy(), {0, 0});
    if (!hit) return false;
    if (&hit.hit->game_object() == &o) return true;
    engine::rigid_body* body = hit.hit->attached_rigid_body();
    return body && &body->game_object() == &o;
}

bool finger_on_ui(engine::runtime& rt, int finger) {
    engine::ui_event_router* router = engine::ui_event_router::of(rt);
    return router && router->pressed_on_ui(finger);
}

engine::vec3 move_towards(engine::vec3 from, engine::vec3 to, float max_step) {
    const engine::vec3 d = to - from;
    const float length = d.length();
    if (length <= max_step || length < 1e-9f) return to;
    return from + d * (max_step / length);
}

void route_touches(const engine::input_system& in, const int& owner, bool dragging,
                   const std::function<void(const engine::touch&)>& began,
                   const std::function<void(const engine::touch&)>& moved,
                   const std::function<void()>& ended) {
    if (dragging && !in.find_touch(owner)) ended();
    const std::vector<engine::touch> touches = in.touches();
    for (const engine::touch& t : touches) {
        switch (t.phase) {
            case engine::touch_phase::ended:
            case engine::touch_phase::cancelled:
                if (t.finger_id == owner) ended();
                break;
            case engine::touch_phase::began:
                began(t);
                break;
            case engine::touch_phase::moved:
                moved(t);
                break;
            case engine::touch_phase::stationary:
                break;
        }
    }
}

}  // namespace mindbend::drag
