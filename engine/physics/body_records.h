// The Box2D side of colliders and rigid bodies, kept by the physics world (internal to engine/physics).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

class transform;

// A world position and rotation (degrees), compared exactly: a transform nobody touched reads back the
// very same numbers.
struct pose {
    vec2 position{};
    float rotation = 0;
    bool operator==(const pose&) const = default;
    static pose of(const transform& t);
};

// A collider's shape in the space of the body it is part of (world units, unrotated).
struct body_geometry {
    local_shape::kind type = local_shape::kind::polygon;
    std::vector<vec2> points;
    float radius = 0;
    bool trigger = false;
    bool operator==(const body_geometry&) const = default;
};

struct body_record {
    rigid_body* owner = nullptr;
    std::uint64_t serial = 0;
    b2Body* body = nullptr;
    // What the body was last made with.
    body_kind type = body_kind::dynamic_body;
    float gravity_scale = 1;
    bool freeze_rotation = false;
    float mass = 0;
    bool mass_dirty = false;
    // The transform's pose and Box2D's pose when the two were last made equal.
    pose synced;
    b2Vec2 b2_position{};
    float b2_angle = 0;
    // Velocity to restore after a move_position step.
    bool moving = false;
    b2Vec2 saved_velocity{};
};

struct collider_record {
    collider* owner = nullptr;
    b2Body* own_body = nullptr;  // the static body of a collider without rigid_body
    body_record* attached = nullptr;
    b2Body* host = nullptr;  // the body holding `fixtures`
    std::vector<b2Fixture*> fixtures;
    body_geometry built;
    bool has_built = false;
    pose synced;  // of own_body
    int layer = 0;
};

inline collider_record* record_of(b2Fixture* f) {
    return reinterpret_cast<collider_record*>(f->GetUserData().pointer);
}
inline body_record* record_of(b2Body* b) {
    return reinterpret_cast<body_record*>(b->GetUserData().pointer);
}
inline int layer_index(int layer) {
    return layer >= 0 && layer < physics_world::layer_count ? layer : 0;
}

// Calls fn for every fixture whose bounds overlap the box.
template <class Fn>
void query(const b2World& world, const b2AABB& box, Fn fn) {
    struct callback final : b2QueryCallback {
        Fn* fn;
        explicit callback(Fn* f) : fn(f) {}
        bool ReportFixture(b2Fixture* f) override {
            (*fn)(f);
            return true;
        }
    } cb(&fn);
    world.QueryAABB(&cb, box);
}

inline b2Vec2 to_b2(vec2 v) {
    return {v.x, v.y};
}
inline vec2 to_vec2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
