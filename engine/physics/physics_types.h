// Registers the physics components for templates: collider (abstract; is_trigger, offset), box_collider
// (size), circle_collider (radius), polygon_collider (points), edge_collider (points) and rigid_body
// (body_type "static" / "kinematic" / "dynamic", gravity_scale, mass, freeze_rotation).
#pragma once

namespace engine {

class registry;

void register_physics_types(registry& types);

}  // namespace engine
