/*
 * Finds the object whose collider lies under a screen point, using the main camera to convert the
 * point to world coordinates. Without a camera, a physics world or a hit, the result is null.
 */
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_router.h"

namespace engine {

object* pick_world_object(runtime& rt, vec2 screen) {
    camera* cam = camera::main(rt);
    physics_world* world = physics_world::of(rt);
    if (!cam || !world) return nullptr;
    collider* hit = world->overlap_point(cam->screen_to_world(screen));
    return hit ? &hit->game_object() : nullptr;
}

}  // namespace engine
