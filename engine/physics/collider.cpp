/*
 * Ties a collider to the physics world while it is enabled, and answers geometry questions
 * straight from its shape and transform. The point test and the bounds call shape() afresh and go
 * through the current transform, without asking Box2D. Only the search for the attached body is
 * cached.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon.h"

namespace engine {

collider::~collider() {
    if (world_) world_->remove(*this);
}

void collider::on_enable() {
    // Without a physics world the collider simply stays out of the simulation.
    if (physics_world* w = physics_world::of(rt())) w->add(*this);
}

void collider::on_disable() {
    if (world_) world_->remove(*this);
}

// Finds the nearest simulated body, from this object up through its parents. The answer is reused
// while the world's body count of changes and the reparent count stand still; a cached null counts
// too, so colliders without a body do not search again.
rigid_body* collider::attached_rigid_body() const {
    if (!world_) return nullptr;
    const std::uint64_t bodies = world_->body_changes_, moves = rt().reparent_count();
    if (body_cache_ && body_cache_->body_changes == bodies && body_cache_->reparent_count == moves &&
        !(body_cache_->body && object::is_removed(*body_cache_->body)))
        return body_cache_->body;
    rigid_body* found = nullptr;
    for (object* o = &game_object(); o && !found; o = o->parent())
        for (auto& c : o->components())
            if (auto* rb = dynamic_cast<rigid_body*>(c.get());
                rb && !object::is_removed(*c) && rb->simulated()) {
                found = rb;
                break;
            }
    body_cache_ = body_cache{found, bodies, moves};
    return found;
}

namespace {
// A circle stays a circle under uneven scale by taking the larger axis: scale (2, -3) turns radius
// 0.5 into 1.5.
float circle_scale(const class transform& t) {
    vec2 s = t.lossy_scale();
    return std::max(std::abs(s.x), std::abs(s.y));
}
}  // namespace

bool collider::overlaps_point(vec2 world) const {
    if (!is_active_and_enabled()) return false;
    local_shape s = shape();
    const class transform& t = transform();
    switch (s.type) {
        case local_shape::kind::polygon: {
            vec2 scale = t.lossy_scale();
            // A zero scale flattens the polygon and cannot be inverted.
            if (scale.x == 0 || scale.y == 0) return false;
            return point_in_polygon(s.points, t.inverse_transform_point(world));
        }
        case local_shape::kind::circle:
            return !s.points.empty() &&
                   distance(world, t.transform_point(s.points[0])) <= s.radius * circle_scale(t);
        // A polyline has no inside.
        case local_shape::kind::polyline:
            return false;
    }
    return false;
}

aabb collider::bounds() const {
    local_shape s = shape();
    const class transform& t = transform();
    // A shape without points gives a box of zero size at the transform.
    if (s.points.empty()) return {t.position().xy(), t.position().xy()};
    if (s.type == local_shape::kind::circle) {
        vec2 c = t.transform_point(s.points[0]);
        float r = s.radius * circle_scale(t);
        return {c - vec2{r, r}, c + vec2{r, r}};
    }
    // Starting from a real point, not from zero, keeps the world origin out of the box.
    vec2 first = t.transform_point(s.points[0]);
    aabb box{first, first};
    for (vec2 p : s.points) {
        vec2 w = t.transform_point(p);
        box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y)};
        box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y)};
    }
    return box;
}

}  // namespace engine
