/*
 * Keeps a Box2D world in step with the scene's transforms and gathers which colliders touch. Each
 * enabled component has a record owned here, and the two point at each other until remove or the
 * destructor cuts both links. fixed_step drives the work in a set order: transforms into bodies,
 * queued forces and moves, Box2D's step, results back into transforms, then contacts. The
 * disturbed_ flag ties the parts together: changes to the world set it, and the next step reads it
 * to wake the bodies and to decide whether contacts must be gathered again.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body_records.h"
#include "engine/physics/shape_contact.h"

namespace engine {

pose pose::of(const transform& t) {
    return {t.position().xy(), t.rotation()};
}

// Box2D asks this before it makes a contact; the answer is the collision matrix.
class layer_filter : public b2ContactFilter {
public:
    // The constructor only stores the reference, because physics_world builds this filter before
    // its matrix is filled.
    explicit layer_filter(const physics_world& w) : world_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.layers_collide(record_of(a)->layer, record_of(b)->layer);
    }

private:
    const physics_world& world_;
};

namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

// The world points and normal of a touching Box2D contact, for the contact tracker.
void read_contact(const void* source, std::vector<vec2>& points, vec2& normal) {
    const auto* c = static_cast<const b2Contact*>(source);
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Only the first pointCount entries of wm.points hold values, so the manifold's count bounds
    // the loop.
    for (int i = 0; i < c->GetManifold()->pointCount; ++i) points.push_back(to_vec2(wm.points[i]));
    normal = to_vec2(wm.normal);
}

int depth_of(const object& o) {
    int d = 0;
    for (const object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

// ---- the world ----

physics_world::physics_world(vec2 gravity)
    : gravity_(gravity), filter_(std::make_unique<layer_filter>(*this)), contacts_(read_contact) {
    matrix_.fill(~std::uint32_t{0});
    make_world();
}

// Components may outlive the world. With world_ null, their later disable or destruction skips the
// call to remove.
physics_world::~physics_world() {
    for (auto& r : colliders_) {
        r->owner->world_ = nullptr;
        r->owner->record_ = nullptr;
    }
    for (auto& r : bodies_) {
        r->owner->world_ = nullptr;
        r->owner->record_ = nullptr;
    }
}

physics_world* physics_world::of(runtime& rt) {
    return rt.find_system<physics_world>();
}

// Assigning world_ destroys the previous b2World with all its bodies and fixtures, so pointers
// into it must be dropped first, as scene_unloading does. Box2D does not own the filter, which is
// why one filter can serve each new world.
void physics_world::make_world() {
    world_ = std::make_unique<b2World>(to_b2(gravity_));
    world_->SetContactFilter(filter_.get());
}

void physics_world::set_gravity(vec2 g) {
    if (g != gravity_) disturbed_ = true;
    gravity_ = g;
    world_->SetGravity(to_b2(g));
}

void physics_world::set_layers_collide(int a, int b, bool collide) {
    // Layers out of range are ignored here, whereas layers_collide maps them through layer_index.
    if (a < 0 || a >= layer_count || b < 0 || b >= layer_count) return;
    // Both rows are written to keep the matrix symmetric: for layers 2 and 5, bit 5 of row 2 and
    // bit 2 of row 5 change together, so layers_collide gives the same answer in either order.
    auto set = [&](int row, int col) {
        if (collide)
            matrix_[row] |= std::uint32_t{1} << col;
        else
            matrix_[row] &= ~(std::uint32_t{1} << col);
    };
    set(a, b);
    set(b, a);
    refilter_ = true;
    disturbed_ = true;
}

bool physics_world::layers_collide(int a, int b) const {
    return (matrix_[layer_index(a)] >> layer_index(b)) & 1u;
}

void physics_world::scene_unloading(runtime&) {
    // Box2D's objects go with the old world; the records stay for whatever outlives the load.
    for (auto& r : bodies_) {
        // The velocities are saved in the component, in degrees for the angular one, because its
        // getters fall back to these copies while there is no body.
        if (r->body) {
            r->owner->velocity_ = to_vec2(r->body->GetLinearVelocity());
            r->owner->angular_velocity_ = r->body->GetAngularVelocity() * rad_to_deg;
        }
        r->body = nullptr;
        r->moving = false;
    }
    for (auto& r : colliders_) {
        r->own_body = nullptr;
        r->host = nullptr;
        r->attached = nullptr;
        r->fixtures.clear();
        r->has_built = false;
    }
    make_world();
}

// ---- membership ----

void physics_world::add(collider& c) {
    if (c.world_) return;
    // The serial stays with the collider when it is removed and added again, so its place in the
    // topmost order dates from its first entry. A body's serial lives in its record and is new
    // each time.
    if (!c.serial_) c.serial_ = next_serial_++;
    auto r = std::make_unique<collider_record>();
    r->owner = &c;
    r->layer = layer_index(c.game_object().layer);
    c.world_ = this;
    c.record_ = r.get();
    c.body_cache_.reset();
    colliders_.push_back(std::move(r));
    disturbed_ = true;
}

// The fixtures and own body go while the record is still alive, and the record is erased last
// because colliders_ owns it and r points into it.
void physics_world::remove(collider& c) {
    collider_record* r = c.record_;
    if (!r) return;
    clear_fixtures(*r);
    if (r->own_body) world_->DestroyBody(r->own_body);
    contacts_.collider_removed(c);
    c.world_ = nullptr;
    c.record_ = nullptr;
    c.body_cache_.reset();
    std::erase_if(colliders_, [&](auto& u) { return u.get() == r; });
    disturbed_ = true;
}

void physics_world::add(rigid_body& rb) {
    if (rb.world_) return;
    auto r = std::make_unique<body_record>();
    r->owner = &rb;
    r->serial = next_serial_++;
    rb.world_ = this;
    rb.record_ = r.get();
    bodies_.push_back(std::move(r));
    ++body_changes_;
    disturbed_ = true;
}

void physics_world::remove(rigid_body& rb) {
    body_record* r = rb.record_;
    if (!r) return;
    // Destroying a b2Body frees its fixtures too, so the attached colliders must let go of theirs
    // before DestroyBody below. The colliders themselves stay in the world, unattached.
    for (auto& c : colliders_) {
        if (c->attached != r) continue;
        clear_fixtures(*c);
        c->attached = nullptr;
    }
    if (r->body) {
        rb.velocity_ = to_vec2(r->body->GetLinearVelocity());
        rb.angular_velocity_ = r->body->GetAngularVelocity() * rad_to_deg;
        world_->DestroyBody(r->body);
    }
    rb.world_ = nullptr;
    rb.record_ = nullptr;
    std::erase_if(bodies_, [&](auto& u) { return u.get() == r; });
    ++body_changes_;
    disturbed_ = true;
}

// ---- stepping ----

void physics_world::apply_inputs(float dt) {
    for (auto& r : bodies_) {
        rigid_body& rb = *r->owner;
        // Without a body the inputs stay queued for a later step.
        if (!r->body) continue;
        if (r->type == body_kind::dynamic_body && (rb.force_ != vec2{} || rb.impulse_ != vec2{})) {
            r->body->ApplyForceToCenter(to_b2(rb.force_), true);
            r->body->ApplyLinearImpulseToCenter(to_b2(rb.impulse_), true);
            disturbed_ = true;
        }
        // Cleared for every body type, so a force lasts one step and one given to a static or
        // kinematic body is dropped.
        rb.force_ = {};
        rb.impulse_ = {};
        if (rb.move_target_ && r->type != body_kind::static_body && dt > 0) {
            vec2 target = *rb.move_target_;
            vec2 from = to_vec2(r->body->GetPosition());
            // Box2D moves a body at most b2_maxTranslation per step; a longer move is a teleport.
            if (distance(target, from) > 0.9f * b2_maxTranslation) {
                r->body->SetTransform(to_b2(target), r->body->GetAngle());
                // With from equal to target, the velocity computed below is zero apart from the
                // gravity correction.
                from = target;
            }
            vec2 v = (target - from) / dt;
            // Gravity adds its share during the step; take it out so the body ends on the target.
            if (r->type == body_kind::dynamic_body) v -= gravity_ * (r->gravity_scale * dt);
            // Read after the impulse was applied, so the impulse is part of the velocity that
            // write_back restores.
            r->saved_velocity = r->body->GetLinearVelocity();
            r->body->SetLinearVelocity(to_b2(v));
            r->moving = true;
            disturbed_ = true;
        }
        rb.move_target_.reset();
    }
}

void physics_world::wake_if_disturbed() {
    if (!disturbed_) return;
    // Cleared before the step and the dispatch, so a change made by a contact handler counts for
    // the next step.
    disturbed_ = false;
    for (auto& r : bodies_)
        if (r->body) r->body->SetAwake(true);
}

void physics_world::write_back() {
    std::vector<body_record*> moved;
    for (auto& r : bodies_) {
        if (!r->body) continue;
        // The velocity set by apply_inputs served only to reach the target; the body gets back the
        // one it had before, so a move leaves no momentum behind.
        if (r->moving) {
            r->body->SetLinearVelocity(r->saved_velocity);
            r->moving = false;
        }
        if (r->type == body_kind::static_body) continue;
        b2Vec2 p = r->body->GetPosition();
        // Exact comparison is meant: a body that did not move reports the same floats again, and
        // its transform is then left untouched.
        if (p.x == r->b2_position.x && p.y == r->b2_position.y && r->body->GetAngle() == r->b2_angle)
            continue;
        moved.push_back(r.get());
    }
    // Parents first, so a moved child lands where its body is.
    std::stable_sort(moved.begin(), moved.end(), [](body_record* a, body_record* b) {
        return depth_of(a->owner->game_object()) < depth_of(b->owner->game_object());
    });
    for (body_record* r : moved) {
        transform& t = r->owner->transform();
        r->b2_position = r->body->GetPosition();
        r->b2_angle = r->body->GetAngle();
        t.set_position({to_vec2(r->b2_position), t.position().z});
        t.set_rotation(r->b2_angle * rad_to_deg);
        // Read back from the transform after the writes, since conversion to degrees and any
        // parent's transform can round the values; b2_position and b2_angle keep Box2D's own.
        r->synced = pose::of(t);
    }
}

bool physics_world::any_body_awake() const {
    return std::any_of(bodies_.begin(), bodies_.end(), [](auto& r) { return r->body && r->body->IsAwake(); });
}

void physics_world::fixed_step(runtime&, double dt) {
    float h = static_cast<float>(dt);
    sync();
    apply_inputs(h);
    // Nothing changed and everything sleeps: every pair touches as it did, so the step has nothing to report
    // unless someone hears stays.
    const bool quiet = !disturbed_ && !any_body_awake();
    wake_if_disturbed();
    world_->Step(h, velocity_iterations, position_iterations);
    write_back();
    if (!quiet || contacts_.stays_heard()) collect_contacts();
    contacts_.dispatch();
}

// ---- contacts ----

void physics_world::collect_contacts() {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact as soon as two bounding boxes overlap, so the shapes themselves
        // may still be apart.
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        contacts_.touching(*record_of(fa)->owner, *record_of(fb)->owner, fa->IsSensor() || fb->IsSensor(), c);
    }
    // These pairs belong to the same snapshot, so they must be added before end_snapshot.
    collect_kinematic_contacts();
    contacts_.end_snapshot();
}

void physics_world::collect_kinematic_contacts() {
    std::vector<b2Fixture*> near;
    for (auto& r : bodies_) {
        if (!r->body || r->type != body_kind::kinematic_body) continue;
        for (b2Fixture* f = r->body->GetFixtureList(); f; f = f->GetNext()) {
            near.clear();
            // The bounding box only narrows the candidates; test_touch decides. A collider with
            // several fixtures can report the same pair more than once in a step.
            query(*world_, f->GetAABB(0), [&](b2Fixture* g) { near.push_back(g); });
            for (b2Fixture* g : near) {
                b2Body* other = g->GetBody();
                // Pairs with a dynamic body already came from Box2D's contact list.
                if (other == r->body || other->GetType() == b2_dynamicBody) continue;
                // Two kinematic bodies find each other in both passes, and the lower serial keeps
                // the pair: with serials 3 and 7, the pass of 7 skips it and the pass of 3 reports
                // it. A body without a body_record has no pass of its own, so it is never skipped
                // here.
                if (body_record* o = record_of(other);
                    o && other->GetType() == b2_kinematicBody && o->serial < r->serial)
                    continue;  // that body's own pass has this pair
                collider_record* a = record_of(f);
                collider_record* b = record_of(g);
                if (!layers_collide(a->layer, b->layer)) continue;
                bool sensor = f->IsSensor() || g->IsSensor();
                shape_touch t = test_touch(*f, *g, sensor);
                if (t.touching) contacts_.touching(*a->owner, *b->owner, sensor, t.points, t.normal);
            }
        }
    }
}

}  // namespace engine
