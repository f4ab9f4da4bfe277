/*
 * Supplies the aiming steps as free functions: read the pointer as a world point, turn the gun
 * toward a point, and place the crosshair. They keep no state, and a missing gun, crosshair or
 * camera is tolerated.
 */
#include "src/levels/chance_games/gun_aim.h"

#include <cmath>
#include <numbers>

#include "src/mechanics/drag/drag_support.h"

namespace mindbend::gallery {

engine::vec2 pointer_world(engine::runtime& rt) {
    auto at = mindbend::drag::screen_to_world(rt, mindbend::drag::pointer(rt), 0);
    return at ? at->xy() : engine::vec2{};
}

aim aim_at(engine::object* gun, engine::vec2 touch) {
    aim a;
    const engine::vec2 from = gun ? gun->transform().position().xy() : engine::vec2{};
    a.direction = touch - from;
    // `atan2` takes the signs of both parts, so the full circle is covered and a zero x is fine: a
    // touch straight above the gun gives 90 degrees, one straight below gives -90.
    a.angle = std::atan2(a.direction.y, a.direction.x) * 180.0f / std::numbers::pi_v<float>;
    if (gun) gun->transform().set_rotation(a.angle);
    return a;
}

void move_cross_hair(engine::object* cross_hair, engine::vec2 to) {
    if (!cross_hair) return;
    const float z = cross_hair->transform().position().z;
    cross_hair->transform().set_position({to.x, to.y, z});
}

}  // namespace mindbend::gallery
