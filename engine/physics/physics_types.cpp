/*
 * Gives each physics component type a name in the registry and lists its members under string
 * keys. The shape types are added after collider, which they name as their second template
 * argument.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"

namespace engine {

void register_physics_types(registry& types) {
    types.add<collider>("collider")
        .field("is_trigger", &collider::is_trigger)
        .field("offset", &collider::offset);
    // is_trigger and offset belong to collider and are listed only there; each shape adds just its
    // own field.
    types.add<box_collider, collider>("box_collider").field("size", &box_collider::size);
    types.add<circle_collider, collider>("circle_collider").field("radius", &circle_collider::radius);
    types.add<polygon_collider, collider>("polygon_collider").field("points", &polygon_collider::points);
    types.add<edge_collider, collider>("edge_collider").field("points", &edge_collider::points);
    types.add<rigid_body>("rigid_body")
        .field("body_type", &rigid_body::body_type)
        .field("gravity_scale", &rigid_body::gravity_scale)
        .field("mass", &rigid_body::mass)
        .field("freeze_rotation", &rigid_body::freeze_rotation);
}

}  // namespace engine
