// The physics world: one Box2D world per scene, stepped at the fixed physics step, with contact reports
// to components, layers and queries. Add it to the runtime once, before any collider or rigid_body is
// enabled; they find it through physics_world::of.
//
// Each step: transform changes are synced to the bodies (a moved kinematic or static body goes there; a
// dynamic one whose transform was set by code is teleported), Box2D steps, moving bodies are written back
// into their transforms, and Box2D's touching contacts (plus the world's own pairs, below) are compared
// with the last step's to report enters, stays and exits. Reports are dispatched after the step,
// never from inside Box2D, so handlers may disable, move or destroy objects (see contact_tracker.h for
// who hears what). A contact's normal points from the listener's collider toward the other.
//
// Which pairs touch:
// - with a dynamic body on either side, Box2D decides. Two solid colliders collide (with response) and
//   report collision callbacks; if either is a trigger, the pair reports trigger callbacks only.
// - kinematic against static or kinematic: Box2D makes no contacts there, so the world tests these pairs
//   itself after each step. They never push each other but report like the others: trigger callbacks when
//   either is a trigger, collision callbacks otherwise. A dragged item thus needs a kinematic rigid_body
//   to hear the static targets it is moved onto.
// - static against static never touches: give an object that code moves a kinematic rigid_body.
// - colliders of one body never touch each other; the layer matrix applies to every pair.
// Bodies at rest fall asleep, as Box2D lets them: a sleeping body is not solved, and its contacts keep
// reporting stays as they last were. Anything the scene changes in the world (a body or collider added,
// removed, moved, retyped or reshaped, a velocity, force, move or gravity set) wakes every body before the
// next step, so nothing rests in mid-air where code moved its support. A step in which nothing changed and
// every body sleeps has the same pairs as the last one, and skips the contact pass unless a stay is heard.
//
// Settings (gravity, layer matrix) belong to the system and outlast scene loads; bodies do not: the Box2D
// world is made anew when a scene unloads, and the colliders of persistent objects rejoin the new one.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigid_body.h"

class b2World;
class b2Body;

namespace engine {

class runtime;
struct collider_record;
struct body_record;
struct body_geometry;
class layer_filter;

struct raycast_hit {
    collider* hit = nullptr;  // null: nothing was hit
    vec2 point{};
    vec2 normal{};  // the surface normal at the point, facing the ray
    float distance = 0;
    explicit operator bool() const { return hit != nullptr; }
};

class physics_world : public system {
public:
    static constexpr int layer_count = 32;

    explicit physics_world(vec2 gravity = {0, -9.81f});
    ~physics_world() override;
    physics_world(const physics_world&) = delete;
    physics_world& operator=(const physics_world&) = delete;

    static physics_world* of(runtime& rt);

    vec2 gravity() const { return gravity_; }
    void set_gravity(vec2 g);

    // The collision matrix over object::layer (0..31; others count as 0). All pairs collide at first.
    void set_layers_collide(int a, int b, bool collide);
    bool layers_collide(int a, int b) const;

    // Queries see the scene as it is now (pending transform changes included) and never return disabled
    // colliders or inactive objects. A layer mask has bit n set for layer n; -1 is every layer. Results
    // are in "topmost" order: smallest world z first (the camera looks from negative z), then the
    // collider that first entered the world later.
    collider* overlap_point(vec2 world, int layer_mask = -1);
    std::vector<collider*> overlap_point_all(vec2 world, int layer_mask = -1);
    std::vector<collider*> overlap_box(vec2 center, vec2 size, float angle_degrees = 0, int layer_mask = -1);
    std::vector<collider*> overlap_circle(vec2 center, float radius, int layer_mask = -1);
    // The first collider along the ray (triggers included). A ray that starts inside a collider, or has no
    // direction, hits the topmost collider at the origin at distance 0.
    raycast_hit raycast(vec2 origin, vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                        int layer_mask = -1);

    // Moving a collider's shape along `translation` from where it is now (pending transform changes
    // included): the fraction (0..1) of the way it can go before it first touches a solid collider that it
    // does not touch at the start, and that collider; fraction 1 and no collider when nothing is in the
    // way. Triggers, colliders of the mover's own body, masked layers and layers that do not collide with
    // the mover's are passed over; a trigger mover is never stopped. The shape is tested at steps of half
    // its smallest extent, refined to where the touch begins, so no thin wall is stepped over.
    struct sweep_hit {
        float fraction = 1;
        collider* hit = nullptr;
    };
    sweep_hit sweep(const collider& mover, vec2 translation, int layer_mask = -1);

    // Whether two colliders touch as of the last step's report.
    bool is_touching(const collider& a, const collider& b) const { return contacts_.is_touching(a, b); }

    void fixed_step(runtime& rt, double dt) override;
    void scene_unloading(runtime& rt) override;

private:
    friend class collider;
    friend class rigid_body;
    friend class layer_filter;

    void add(collider& c);
    void remove(collider& c);
    void add(rigid_body& rb);
    void remove(rigid_body& rb);

    void make_world();
    void sync();
    void sync_body(body_record& r);
    void sync_collider(collider_record& r);
    void clear_fixtures(collider_record& r);
    void build_fixtures(collider_record& r, b2Body* host);
    void apply_mass(body_record& r);
    void apply_inputs(float dt);
    void wake_if_disturbed();
    bool any_body_awake() const;
    void write_back();
    void collect_contacts();
    void collect_kinematic_contacts();
    void sort_topmost(std::vector<collider*>& list) const;
    bool in_mask(const collider_record& r, int layer_mask) const;

    vec2 gravity_;
    std::array<std::uint32_t, layer_count> matrix_;
    bool refilter_ = false;
    bool disturbed_ = false;  // the scene changed something in the world since the last step
    std::unique_ptr<layer_filter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<collider_record>> colliders_;
    std::vector<std::unique_ptr<body_record>> bodies_;
    std::uint64_t next_serial_ = 1;
    std::uint64_t body_changes_ = 0;                   // bodies added or removed so far
    std::unique_ptr<body_geometry> scratch_geometry_;  // sync_collider's, reused between colliders
    local_shape scratch_shape_;                        // the same
    contact_tracker contacts_;
};

}  // namespace engine
