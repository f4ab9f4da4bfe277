/*
 * Turns a tap into an aim: the pointer's world position places the crosshair and goes to aim_at,
 * whose direction and angle are kept in the fields.
 */
#include "src/levels/chance_games/GunMovement2D.h"

#include "src/levels/chance_games/gun_aim.h"
#include "src/mechanics/drag/drag_support.h"

void GunMovement2D::ClickEvent() {
    if (mindbend::drag::gameplay_halted()) return;
    const engine::vec2 at = mindbend::gallery::pointer_world(rt());
    mousePos = {at.x, at.y, 0};
    mindbend::gallery::move_cross_hair(crossHair.get(), at);
    const mindbend::gallery::aim a = mindbend::gallery::aim_at(gun.get(), at);
    direction = a.direction;
    angle = a.angle;
}
