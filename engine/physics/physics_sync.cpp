// Bringing the scene's bodies and colliders into Box2D: bodies, fixtures, masses.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon.h"

namespace engine {

namespace {

b2BodyType b2_type(body_kind k) {
    switch (k) {
        case body_kind::static_body:
            return b2_staticBody;
        case body_kind::kinematic_body:
            return b2_kinematicBody;
        case body_kind::dynamic_body:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// The collider's shape in the space of the body on `body_object`: the collider's object or an ancestor.
// Written into `g`; `s` holds the local shape on the way. The storage of both is reused.
void geometry_of(const collider& c, const object& body_object, local_shape& s, body_geometry& g) {
    c.shape_into(s);
    const transform* own_t = &c.transform();
    const transform* body_t = &body_object.transform();
    const vec2 body_scale = body_t->lossy_scale();
    g.type = s.type;
    g.trigger = c.is_trigger;
    g.radius = 0;
    g.points.resize(s.points.size());
    // The inner loop lifts the point from parent to parent and stops below the body's object: the
    // Box2D body carries that object's position and rotation but no scale, so the scale is
    // multiplied in last. An unrotated child at (1, 0) with scale 2 takes point (1, 0) to (3, 0),
    // and a body scale of 2 makes it (6, 0).
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        vec2 v = s.points[i];
        for (const transform* t = own_t; t && t != body_t; t = t->parent())
            v = rotate({v.x * t->local_scale.x, v.y * t->local_scale.y}, t->local_rotation) +
                t->local_position.xy();
        g.points[i] = {v.x * body_scale.x, v.y * body_scale.y};
    }
    // Circles stay round under uneven scale by taking the larger factor: radius 0.5 at scale (2,
    // -3) becomes 1.5.
    if (s.type == local_shape::kind::circle) {
        vec2 ls = own_t->lossy_scale();
        g.radius = s.radius * std::max(std::abs(ls.x), std::abs(ls.y));
    }
}

}  // namespace

// The order matters: colliders attach to Box2D bodies made in the first loop, and masses are
// computed from the fixtures made in the second. The records remember what was last handed over,
// so unchanged values are not sent again.
void physics_world::sync() {
    for (auto& r : bodies_) sync_body(*r);
    for (auto& r : colliders_) sync_collider(*r);
    for (auto& r : bodies_)
        if (r->mass_dirty) apply_mass(*r);
    // Comes last so that fixtures built just now are covered as well.
    if (refilter_) {
        refilter_ = false;
        for (auto& r : colliders_)
            for (b2Fixture* f : r->fixtures) f->Refilter();
    }
}

// Compares the rigid_body with the values its record last sent and passes on the differences.
// Velocities are handed over here just at creation.
void physics_world::sync_body(body_record& r) {
    rigid_body& rb = *r.owner;
    pose now = pose::of(rb.transform());
    if (!r.body) {
        b2BodyDef def;
        def.type = b2_type(rb.body_type);
        def.position = to_b2(now.position);
        def.angle = now.rotation * deg_to_rad;
        def.gravityScale = rb.gravity_scale;
        def.fixedRotation = rb.freeze_rotation;
        def.linearVelocity = to_b2(rb.velocity_);
        def.angularVelocity = rb.angular_velocity_ * deg_to_rad;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
        r.body = world_->CreateBody(&def);
        r.type = rb.body_type;
        r.gravity_scale = rb.gravity_scale;
        r.freeze_rotation = rb.freeze_rotation;
        r.mass = rb.mass;
        r.mass_dirty = true;
        r.synced = now;
        r.b2_position = r.body->GetPosition();
        r.b2_angle = r.body->GetAngle();
        return;
    }
    if (rb.body_type != r.type) {
        r.type = rb.body_type;
        r.body->SetType(b2_type(r.type));
        // Box2D recomputes the mass from the fixtures when the type changes, which drops the mass
        // set by apply_mass, so it has to be applied again. The same holds for SetFixedRotation
        // below.
        r.mass_dirty = true;
        disturbed_ = true;
    }
    if (rb.gravity_scale != r.gravity_scale) {
        r.gravity_scale = rb.gravity_scale;
        r.body->SetGravityScale(r.gravity_scale);
        disturbed_ = true;
    }
    if (rb.freeze_rotation != r.freeze_rotation) {
        r.freeze_rotation = rb.freeze_rotation;
        r.body->SetFixedRotation(r.freeze_rotation);
        r.mass_dirty = true;
        disturbed_ = true;
    }
    if (rb.mass != r.mass) {
        r.mass = rb.mass;
        r.mass_dirty = true;
        disturbed_ = true;
    }
    if (now != r.synced) {
        r.body->SetTransform(to_b2(now.position), now.rotation * deg_to_rad);
        r.synced = now;
        disturbed_ = true;
        r.b2_position = r.body->GetPosition();
        r.b2_angle = r.body->GetAngle();
    }
}

void physics_world::sync_collider(collider_record& r) {
    collider& c = *r.owner;
    object& obj = c.game_object();
    rigid_body* rb = c.attached_rigid_body();
    // A rigid_body that has no Box2D body yet counts as absent, and the collider then gets a
    // static body of its own.
    body_record* attached = rb && rb->record_ && rb->record_->body ? rb->record_ : nullptr;
    b2Body* host = nullptr;
    if (attached) {
        if (r.own_body) {
            // Fixtures go first: destroying the body frees them too, and clear_fixtures would then
            // work on dead pointers.
            clear_fixtures(r);
            world_->DestroyBody(r.own_body);
            r.own_body = nullptr;
        }
        host = attached->body;
    } else {
        pose now = pose::of(obj.transform());
        if (!r.own_body) {
            clear_fixtures(r);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = to_b2(now.position);
            def.angle = now.rotation * deg_to_rad;
            r.own_body = world_->CreateBody(&def);
            r.synced = now;
        } else if (now != r.synced) {
            r.own_body->SetTransform(to_b2(now.position), now.rotation * deg_to_rad);
            r.synced = now;
            disturbed_ = true;
        }
        host = r.own_body;
    }
    // Must come before r.attached is replaced, since clear_fixtures uses it to mark the mass of
    // the body that loses the fixtures.
    if (r.attached != attached) clear_fixtures(r);
    r.attached = attached;

    int layer = layer_index(obj.layer);
    bool layer_changed = layer != r.layer;
    r.layer = layer;
    if (!scratch_geometry_) scratch_geometry_ = std::make_unique<body_geometry>();
    body_geometry& g = *scratch_geometry_;
    geometry_of(c, attached ? attached->owner->game_object() : obj, scratch_shape_, g);
    // The geometry is in the host's space, so moving a body along with its colliders rebuilds
    // nothing, while moving a child relative to its body does.
    if (!r.has_built || host != r.host || !(g == r.built)) {
        clear_fixtures(r);
        r.built = g;
        // Set even when no fixture comes out, so an unusable shape is not rebuilt, and its warning
        // not repeated, until the shape or the host changes.
        r.has_built = true;
        build_fixtures(r, host);
        disturbed_ = true;
    } else if (layer_changed) {
        for (b2Fixture* f : r.fixtures) f->Refilter();
        disturbed_ = true;
    }
}

void physics_world::clear_fixtures(collider_record& r) {
    if (r.host)
        for (b2Fixture* f : r.fixtures) r.host->DestroyFixture(f);
    if (r.attached && !r.fixtures.empty()) r.attached->mass_dirty = true;
    r.fixtures.clear();
    r.host = nullptr;
    r.has_built = false;
}

void physics_world::build_fixtures(collider_record& r, b2Body* host) {
    // Box2D's polygon Set merges corners nearer than half its linear slop, so the hull is built
    // with the same distance.
    constexpr float weld = 0.5f * b2_linearSlop;
    constexpr float least_area = 1e-6f;
    const body_geometry& g = r.built;
    b2FixtureDef def;
    // Unit density makes a piece weigh its area; apply_mass then scales the total to a dynamic
    // body's positive mass.
    def.density = 1;
    def.friction = 0.4f;
    def.restitution = 0;
    def.isSensor = g.trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
    auto add = [&](const b2Shape& s) {
        def.shape = &s;
        r.fixtures.push_back(host->CreateFixture(&def));
    };
    // One Box2D polygon: convex, at most b2_maxPolygonVertices corners, with some area.
    auto add_piece = [&](const std::vector<vec2>& hull) {
        // add_convex keeps the hull within b2_maxPolygonVertices, the size of the array below.
        if (hull.size() < 3 || signed_area(hull) < least_area) return;
        b2Vec2 v[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < hull.size(); ++i) v[i] = to_b2(hull[i]);
        b2PolygonShape s;
        s.Set(v, static_cast<int32>(hull.size()));
        // Box2D falls back to a unit box when it cannot make a hull; never let that in.
        for (int32 i = 0; i < s.m_count; ++i)
            if (std::none_of(hull.begin(), hull.end(),
                             [&](vec2 p) { return distance(p, to_vec2(s.m_vertices[i])) <= 1e-3f; }))
                return;
        if (s.m_count < 3) return;
        add(s);
    };
    auto add_convex = [&](const std::vector<vec2>& points) {
        std::vector<vec2> hull = convex_hull(points, weld);
        if (hull.size() <= b2_maxPolygonVertices) {
            add_piece(hull);
            return;
        }
        // A fan of pieces that share the first corner.
        for (std::size_t i = 1; i + 1 < hull.size();) {
            // With Box2D's limit of 8, a hull of 10 corners gives a piece of corners 0 to 7, then
            // one of 0, 7, 8 and 9. The next piece starts at `last` itself, which leaves no gap
            // between them.
            std::size_t last = std::min(i + b2_maxPolygonVertices - 2, hull.size() - 1);
            std::vector<vec2> piece{hull[0]};
            piece.insert(piece.end(), hull.begin() + static_cast<std::ptrdiff_t>(i),
                         hull.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            add_piece(piece);
            i = last;
        }
    };

    switch (g.type) {
        case local_shape::kind::polygon:
            if (is_convex(g.points))
                add_convex(g.points);
            else
                for (auto& t : triangulate(g.points)) add_convex({t[0], t[1], t[2]});
            break;
        case local_shape::kind::circle:
            if (!g.points.empty() && g.radius > 0) {
                b2CircleShape s;
                s.m_p = to_b2(g.points[0]);
                s.m_radius = g.radius;
                add(s);
            }
            break;
        case local_shape::kind::polyline:
            // A polyline of n points makes at most n - 1 edges, and the last point is not joined
            // to the first. Edges have no area and add no mass.
            for (std::size_t i = 0; i + 1 < g.points.size(); ++i) {
                if (distance(g.points[i], g.points[i + 1]) <= b2_linearSlop) continue;
                b2EdgeShape s;
                s.SetTwoSided(to_b2(g.points[i]), to_b2(g.points[i + 1]));
                add(s);
            }
            break;
    }
    r.host = host;
    if (r.attached && !r.fixtures.empty()) r.attached->mass_dirty = true;
    if (r.fixtures.empty()) {
        const char* why =
            g.type == local_shape::kind::polyline
                ? "needs two points apart"
                : (g.type == local_shape::kind::circle ? "has no radius" : "has no area (or crosses itself)");
        r.owner->rt().log().warn("collider on \"" + r.owner->game_object().path() + "\" " + why +
                                 "; it takes no part in physics");
    }
}

// Fixtures at unit density give the centre and the spread of mass; the total is then scaled to the
// wanted mass. Non-dynamic bodies and masses of zero or less keep what Box2D computed.
void physics_world::apply_mass(body_record& r) {
    r.mass_dirty = false;
    if (!r.body) return;
    r.body->ResetMassData();
    if (r.type != body_kind::dynamic_body || r.mass <= 0) return;
    b2MassData now;
    r.body->GetMassData(&now);
    b2MassData want;
    want.mass = r.mass;
    want.center = now.center;
    // Squared distance from the body origin to the centre of mass, for the parallel axis rule.
    // Mass 4, inertia 10 and c2 = 1 scaled to mass 2 give (10 - 4) * 0.5 + 2 * 1 = 5.
    float c2 = b2Dot(now.center, now.center);
    // Inertia about the centre scales with the mass; Box2D takes it about the body origin.
    want.I = now.mass > 0 ? (now.I - now.mass * c2) * (r.mass / now.mass) + r.mass * c2 : 0;
    r.body->SetMassData(&want);
}

}  // namespace engine
