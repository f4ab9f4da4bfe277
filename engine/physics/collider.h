// Colliders: the shapes through which an object takes part in physics — contacts, triggers and queries.
//
// A collider belongs to the nearest enabled rigid_body on its own object or above it (several colliders
// under one rigid_body make one compound body); without one it is a static body of its own. Its shape is
// added to the physics world while the collider is enabled on an active object and removed when it is
// disabled, deactivated or destroyed, which also ends its contacts. Shapes follow the object's position,
// rotation and lossy scale; `offset` shifts the shape in the object's local space.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class physics_world;
class rigid_body;
struct collider_record;

// An axis-aligned box in world units.
struct aabb {
    vec2 min{}, max{};
    bool contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    vec2 center() const { return (min + max) * 0.5f; }
    vec2 size() const { return max - min; }
};

// A collider's outline in its object's local space, offset applied, before the object's scale.
struct local_shape {
    enum class kind { polygon, circle, polyline };
    kind type = kind::polygon;
    std::vector<vec2> points;  // polygon corners, polyline points, or the circle's centre
    float radius = 0;          // circles only
};

class collider : public component {
public:
    bool is_trigger = false;  // a sensor: reports trigger callbacks and pushes nothing
    vec2 offset{};

    ~collider() override;

    // False while the collider is disabled or its object inactive.
    bool overlaps_point(vec2 world) const;
    // The world bounds of the shape.
    aabb bounds() const;
    // The rigid_body this collider is part of; null for a static collider (or without a physics world).
    rigid_body* attached_rigid_body() const;

    local_shape shape() const {
        local_shape s;
        shape_into(s);
        return s;
    }
    // Writes the shape into `out`, reusing its storage (the physics step compares it every step).
    virtual void shape_into(local_shape& out) const = 0;

    void on_enable() override;
    void on_disable() override;

private:
    friend class physics_world;
    friend class contact_tracker;

    physics_world* world_ = nullptr;  // set while the collider is in a world
    collider_record* record_ = nullptr;
    // The last answer of attached_rigid_body, good while no body joined or left the world and no object
    // changed parent since (a body destroyed alone is marked removed first, so it is checked as well).
    struct body_cache {
        rigid_body* body = nullptr;
        std::uint64_t body_changes = 0;
        std::uint64_t reparent_count = 0;
    };
    mutable std::optional<body_cache> body_cache_;
    std::uint64_t serial_ = 0;  // order of first entry into a world; later colliders rank higher
};

}  // namespace engine
