// Rigid bodies: falling, resting, transform sync both ways, velocities and forces, and bodies removed
// with their object, collider or rigid_body.
#include <gmock/gmock.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::body_kind;
using engine::collider;
using engine::object;
using engine::vec2;

class physics_bodies : public fixture {
protected:
    // A line without thickness along y = 0, from x = -5 to 5. It has no rigid body, so it is
    // static, and a crate of height 1 rests on it at y = 0.5.
    object* edge_floor() {
        object* line = make("Line", {0, 0});
        line->add_component<engine::edge_collider>()->points = {{-5, 0}, {5, 0}};
        return line;
    }
};

TEST_F(physics_bodies, a_dynamic_body_falls_onto_an_edge_and_rests_there) {
    edge_floor();
    object* crate = make("Crate", {0, 5});
    box(crate);
    auto* rb = body(crate, body_kind::dynamic_body);
    frames(25);  // half a second of free fall
    // 25 steps of 0.02 s are 0.5 s, so the exact fall is 1.226 and y is about 3.774. Stepping
    // moves the crate with the already increased speed and falls about 0.05 further, which the
    // tolerance covers.
    EXPECT_NEAR(position(crate).y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.5f, 0.1f);
    EXPECT_EQ(log().count("Crate", "collision_enter"), 0);
    frames(125);
    EXPECT_NEAR(position(crate).y, 0.5f, 0.03f);
    EXPECT_NEAR(position(crate).x, 0, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
    EXPECT_EQ(log().count("Crate", "collision_enter"), 1);
    // Both sides of a contact hear it, the static floor too, and a crate that settles without
    // bouncing apart enters once.
    EXPECT_EQ(log().count("Line", "collision_enter"), 1);
    EXPECT_EQ(log().count("Crate", "collision_exit"), 0);
}

TEST_F(physics_bodies, rotation_is_written_back_unless_frozen) {
    edge_floor();
    object* free_crate = make("Free", {-2, 2});
    free_crate->transform().local_rotation = 30;
    box(free_crate);
    body(free_crate, body_kind::dynamic_body);
    object* frozen = make("Frozen", {2, 2});
    frozen->transform().local_rotation = 30;
    box(frozen);
    body(frozen, body_kind::dynamic_body)->freeze_rotation = true;
    frames(150);
    float r = engine::wrap_degrees(free_crate->transform().rotation());
    // Adding 1 before fmod keeps an angle just under a face from landing near 90: 89.6 gives 90.6
    // mod 90 = 0.6, which is within 1 of 1, as is 1.4 for an angle of 0.4.
    EXPECT_NEAR(std::fmod(r + 1, 90.0f), 1, 1) << "a tilted crate tips over onto a face";
    EXPECT_NEAR(frozen->transform().rotation(), 30, 1e-3f);
    EXPECT_LT(position(frozen).y, 1.2f) << "it still falls";
}

TEST_F(physics_bodies, transform_changes_are_synced_before_the_step) {
    // A dynamic body whose transform is set by code is teleported, keeping its velocity.
    object* crate = make("Crate", {0, 0});
    box(crate);
    auto* rb = body(crate, body_kind::dynamic_body);
    frames(10);
    // Ten steps of gravity give about -9.81 * 0.2 = -1.96. The value is kept to show that the
    // teleport does not reset it.
    float vy = rb->velocity().y;
    ASSERT_LT(vy, -1.5f);
    crate->transform().set_position({20, 10, 0});
    frames(1);
    EXPECT_NEAR(position(crate).x, 20, 1e-4f);
    // The step adds gravity to the velocity first and then moves by the new velocity. With vy =
    // -1.96 that is 10 - 2.16 * 0.02, about 9.957.
    EXPECT_NEAR(position(crate).y, 10 + (vy - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_LT(rb->velocity().y, vy);

    // A static collider and a compound body's child follow their transforms, rotation included.
    object* sign = make("Sign", {-10, 0});
    collider* sign_box = box(sign, {4, 0.5f});
    // The sign is 4 wide and 0.5 high, so it reaches only 0.25 above its centre. Turned by 90
    // degrees it reaches 2, and the point at 1.5 is inside.
    EXPECT_EQ(world().overlap_point({-10, 1.5f}), nullptr);
    sign->transform().local_rotation = 90;
    // No frame runs between the rotation and this query, so queries have to pick up transform
    // changes themselves instead of waiting for the step.
    EXPECT_EQ(world().overlap_point({-10, 1.5f}), sign_box);
    sign->transform().set_position({-30, 0, 0});
    frames(1);
    EXPECT_EQ(world().overlap_point({-10, 1.5f}), nullptr);
    EXPECT_EQ(world().overlap_point({-30, 1.5f}), sign_box);

    object* cart = make("Cart", {40, 0});
    body(cart, body_kind::kinematic_body);
    collider* wheel = box(make("Wheel", {41, 0}, 0, cart), {0.5f, 0.5f});
    EXPECT_EQ(wheel->attached_rigid_body(), cart->get_component<engine::rigid_body>());
    // Moves the child from x = 41 to 39 without touching the cart. The shape must shift within the
    // cart's body, again before any step.
    wheel->game_object().transform().local_position = {-1, 0, 0};
    EXPECT_EQ(world().overlap_point({39, 0}), wheel);
    EXPECT_EQ(world().overlap_point({41, 0}), nullptr);
}

TEST_F(physics_bodies, a_kinematic_platform_moved_by_transform_lifts_what_rests_on_it) {
    object* platform = make("Platform", {0, 0});
    box(platform, {6, 1});
    body(platform, body_kind::kinematic_body);
    object* crate = make("Crate", {0, 1});
    box(crate);
    body(crate, body_kind::dynamic_body);
    frames(20);
    ASSERT_NEAR(position(crate).y, 1, 0.03f);
    // Small moves of 0.1 per step let the platform push the crate along. The platform ends at y =
    // 1, so a crate resting on it goes from 1 to 2.
    for (int i = 1; i <= 10; ++i) {
        platform->transform().set_position({0, 0.1f * static_cast<float>(i), 0});
        frames(1);
    }
    frames(20);
    EXPECT_FLOAT_EQ(position(platform).y, 1.0f);
    EXPECT_NEAR(position(crate).y, 2, 0.05f);
}

// Hears enters and exits only, so a world at rest has no stay to report to it.
class edge_listener : public engine::component {
public:
    // Not owned. note() writes through it without a check, so it has to be set before the first
    // contact.
    std::vector<std::string>* heard = nullptr;
    void on_collision_enter(const engine::contact& c) override { note("enter", c); }
    void on_collision_exit(const engine::contact& c) override { note("exit", c); }

private:
    // Writes entries such as "Floor:enter(Crate)". The other object may be null in a contact, and
    // then the name is replaced by "gone".
    void note(const char* what, const engine::contact& c) {
        heard->push_back(game_object().name + ":" + what + "(" + (c.other ? c.other->name : "gone") + ")");
    }
};

// A crate left resting falls asleep; whatever the scene then changes under it must wake it, and the
// contact's end must be heard even though nobody listened to its stays.
TEST_F(physics_bodies, a_sleeping_body_wakes_when_the_scene_changes_around_it) {
    // One way to disturb the sleeping crate: act makes the change, moved tells from the crate's
    // position whether it woke, and leaves_floor says whether both objects must also hear an exit.
    struct row {
        const char* what;
        std::function<void(engine::physics_world&, object* floor, object* crate)> act;
        std::function<bool(vec2 crate)> moved;
        bool leaves_floor;
    };
    // The crate rests at y = 1 and 30 frames of free fall take it about 1.8 down, to roughly -0.8,
    // so y < 0 means that nothing holds it any more.
    auto fell = [](vec2 p) { return p.y < 0; };
    const row rows[] = {
        {"floor moved by its transform",
         [](auto&, object* f, object*) {
             // Low enough that the crate does not land again within the 30 frames: the floor's top
             // is then at -2.5, so no second enter mixes with the expected exits.
             f->transform().set_position({0, -3, 0});
         },
         fell, true},
        {"floor's shape moved aside",
         [](auto&, object* f, object*) {
             // The floor is 10 wide and now spans x = 3 to 13, clear of the crate at x = 0, though
             // its transform has not changed.
             f->get_component<engine::box_collider>()->offset = {8, 0};
         },
         fell, true},
        {"layers no longer collide", [](auto& w, object*, object*) { w.set_layers_collide(0, 8, false); },
         fell, true},
        {"gravity turned sideways",
         [](auto& w, object*, object*) {
             // The crate slides along the floor by less than 2 units, and the floor reaches 5 to
             // that side, so this row expects no exit.
             w.set_gravity({-9.81f, 0});
         },
         [](vec2 p) { return p.x < -0.5f; }, false},
        {"gravity scale reversed",
         [](auto&, object*, object* c) { c->get_component<engine::rigid_body>()->gravity_scale = -1; },
         [](vec2 p) { return p.y > 2; }, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        start();
        rt().types().add<edge_listener>("edge_listener");
        std::vector<std::string> heard;
        // Adds only edge_listener, which has no stay handler. That makes the exit depend on the
        // physics world keeping track of the contact by itself.
        auto quiet_object = [&](const char* name, vec2 at) {
            object* o = rt().create_object(name);
            o->transform().set_position({at, 0});
            o->add_component<edge_listener>()->heard = &heard;
            return o;
        };
        object* floor = quiet_object("Floor", {0, 0});
        box(floor, {10, 1});
        object* crate = quiet_object("Crate", {0, 1});
        // Puts the crate and the floor on different layers, so that the row calling
        // set_layers_collide(0, 8, false) separates exactly this pair.
        crate->layer = 8;
        box(crate);
        body(crate, body_kind::dynamic_body);
        frames(100);  // two seconds at rest: asleep
        ASSERT_NEAR(position(crate).y, 1, 0.03f);
        ASSERT_THAT(heard, ::testing::UnorderedElementsAre("Floor:enter(Crate)", "Crate:enter(Floor)"));
        // Drops the two enters, so the check after act sees only what the change caused.
        heard.clear();
        r.act(world(), floor, crate);
        frames(30);
        EXPECT_TRUE(r.moved(position(crate))) << position(crate).x << ", " << position(crate).y;
        if (r.leaves_floor) {
            EXPECT_THAT(heard, ::testing::UnorderedElementsAre("Floor:exit(Crate)", "Crate:exit(Floor)"));
        }
    }
}

TEST_F(physics_bodies, velocities_forces_and_moves) {
    // Zero gravity, so that the velocities below come from the calls under test alone.
    start({}, {0, 0});
    object* slider = make("Slider", {0, 0});
    box(slider);
    auto* kin = body(slider, body_kind::kinematic_body);
    kin->set_velocity({1, 0});
    frames(50);
    EXPECT_NEAR(position(slider).x, 1, 1e-3f);

    // The move overrides the set velocity of 1 for one step: the slider lands on 1.5 and not 0.02
    // past it.
    kin->move_position({1.5f, 1});
    frames(1);
    EXPECT_NEAR(position(slider).x, 1.5f, 1e-3f);
    EXPECT_NEAR(position(slider).y, 1, 1e-3f);
    kin->move_position({5, 3});  // too far for one step: a teleport
    frames(1);
    EXPECT_NEAR(position(slider).x, 5, 1e-3f);
    EXPECT_NEAR(position(slider).y, 3, 1e-3f);
    EXPECT_NEAR(kin->velocity().x, 1, 1e-4f) << "the velocity before the move comes back";

    object* puck = make("Puck", {0, 10});
    box(puck);
    auto* dyn = body(puck, body_kind::dynamic_body);
    dyn->mass = 2;
    // 10 / 2 * 0.02 = 0.1. The force counts for one step only: the impulse then adds 2 / 2 = 1,
    // without dt, and the total is 1.1 and not 1.2.
    dyn->add_force({10, 0});  // one step: dv = F / m * dt
    frames(1);
    EXPECT_NEAR(dyn->velocity().x, 0.1f, 1e-4f);
    dyn->add_force({2, 0}, engine::force_mode::impulse);
    frames(1);
    EXPECT_NEAR(dyn->velocity().x, 1.1f, 1e-4f);
    // Angular velocity is in degrees per second, so 50 steps of 0.02 s turn the puck by 90.
    dyn->set_angular_velocity(90);
    frames(50);
    EXPECT_NEAR(engine::wrap_degrees(puck->transform().rotation()), 90, 0.5f);
}

TEST_F(physics_bodies, a_dynamic_body_moved_by_move_position_lands_on_the_target_despite_gravity) {
    object* crate = make("Crate", {0, 0});
    box(crate);
    auto* rb = body(crate, body_kind::dynamic_body);
    rb->move_position({1, 1});
    frames(1);
    // One step of gravity alone would leave the crate about 9.81 * 0.02 * 0.02 = 0.004 too low,
    // more than the tolerance, so the move has to make up for it.
    EXPECT_NEAR(position(crate).x, 1, 1e-3f);
    EXPECT_NEAR(position(crate).y, 1, 1e-3f);
}

TEST_F(physics_bodies, bodies_go_with_their_object_collider_or_rigid_body) {
    // Four ways to take the floor away. Whichever is used, the crate must wake and fall, and the
    // floor's shape must leave the queries.
    struct row {
        const char* what;
        std::function<void(engine::runtime&, object* floor)> act;
    };
    const row rows[] = {
        {"floor object destroyed", [](engine::runtime& rt, object* f) { rt.destroy(f); }},
        {"floor collider destroyed",
         [](engine::runtime& rt, object* f) { rt.destroy(f->get_component<collider>()); }},
        {"floor collider disabled",
         [](engine::runtime&, object* f) { f->get_component<collider>()->set_enabled(false); }},
        {"floor deactivated", [](engine::runtime&, object* f) { f->set_active(false); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        start();
        object* floor = make("Floor", {0, 0});
        box(floor, {10, 1});
        object* crate = make("Crate", {0, 1});
        box(crate);
        body(crate, body_kind::dynamic_body);
        frames(10);
        ASSERT_NEAR(position(crate).y, 1, 0.03f);
        r.act(rt(), floor);
        frames(30);
        EXPECT_LT(position(crate).y, 0);
        // (4, 0) was inside the floor but far from the crate at x = 0, so a hit here could only be
        // a floor shape left behind.
        EXPECT_EQ(world().overlap_point({4, 0}), nullptr);
    }

    // The body's own object going takes its colliders out of every query.
    start();
    object* crate = make("Crate", {0, 0});
    box(crate);
    body(crate, body_kind::dynamic_body);
    frames(1);
    // The crate has already fallen a little, so the query point is read from its transform. The
    // hit before the destroy shows that the later null is not just a miss.
    vec2 at = position(crate);
    ASSERT_NE(world().overlap_point(at), nullptr);
    rt().destroy(crate);
    frames(1);
    EXPECT_EQ(world().overlap_point(at), nullptr);
}

TEST_F(physics_bodies, a_collider_whose_rigid_body_is_disabled_stays_as_a_static_one) {
    object* crate = make("Crate", {0, 0});
    collider* crate_box = box(crate);
    auto* rb = body(crate, body_kind::dynamic_body);
    frames(10);
    vec2 before = position(crate);
    rb->set_enabled(false);
    // A disabled body stops owning its collider at once, without a step in between.
    EXPECT_EQ(crate_box->attached_rigid_body(), nullptr);
    frames(10);
    EXPECT_EQ(position(crate), before);
    // The collider is still found where the body left it: disabling the body removes the movement,
    // not the shape.
    EXPECT_EQ(world().overlap_point(before), crate_box);
    rb->set_enabled(true);
    frames(10);
    EXPECT_LT(position(crate).y, before.y - 0.1f);
    EXPECT_LT(rb->velocity().y, -1.5f) << "the velocity it had comes back with it";
}

TEST_F(physics_bodies, colliders_on_children_form_one_compound_body) {
    object* dumbbell = make("Dumbbell", {0, 3});
    auto* rb = body(dumbbell, body_kind::dynamic_body);
    rb->freeze_rotation = true;
    // The dumbbell has the body but no collider of its own. Both boxes find it through their
    // parent, and as both lie at its height, it comes to rest at y = 1 like a single crate would.
    collider* left = box(make("Left", {-2, 3}, 0, dumbbell));
    collider* right = box(make("Right", {2, 3}, 0, dumbbell));
    object* floor = make("Floor", {0, 0});
    box(floor, {10, 1});
    frames(100);
    EXPECT_NEAR(position(dumbbell).y, 1, 0.03f);
    EXPECT_NEAR(position(&left->game_object()).x, -2, 1e-3f);
    EXPECT_EQ(world().overlap_point({2, 1}), right);
    // Each child's box makes its own contact with the floor, and the object with the body hears
    // both.
    EXPECT_EQ(log().count("Dumbbell", "collision_enter"), 2) << "one per child collider";
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// The body a collider belongs to is remembered between steps; every change above the collider (a body
// added, enabled, disabled or destroyed alone, the collider's object or an ancestor moved to another
// parent) must show at once, in the same frame, and in the next step's physics.
TEST_F(physics_bodies, a_collider_finds_its_body_again_after_every_change_above_it) {
    // Builds Outer > Mid > Inner with the collider at the bottom, and Other apart at x = 20. The
    // rule under test is that a collider belongs to the nearest enabled body on its own object or
    // above it.
    object* outer = make("Outer", {0, 0});
    engine::rigid_body* outer_body = body(outer, body_kind::kinematic_body);
    object* mid = make("Mid", {0, 0}, 0, outer);
    object* inner = make("Inner", {0, 0}, 0, mid);
    collider* c = box(inner);
    object* other = make("Other", {20, 0});
    engine::rigid_body* other_body = body(other, body_kind::kinematic_body);
    // Filled in by the second step. The expected bodies are therefore lambdas, read only after act
    // has run.
    engine::rigid_body* mid_body = nullptr;
    // The steps build on each other: each one starts from the tree and bodies the one before it
    // left, so their order matters.
    struct step {
        const char* what;
        std::function<void()> act;
        std::function<engine::rigid_body*()> expect;
    } steps[] = {
        {"at first", [] {}, [&] { return outer_body; }},
        {"a nearer body added", [&] { mid_body = body(mid, body_kind::kinematic_body); },
         [&] { return mid_body; }},
        {"the nearer body disabled", [&] { mid_body->set_enabled(false); }, [&] { return outer_body; }},
        {"and enabled again", [&] { mid_body->set_enabled(true); }, [&] { return mid_body; }},
        {"the nearer body destroyed alone", [&] { rt().destroy(mid_body); }, [&] { return outer_body; }},
        {"the collider's object moved to the root", [&] { inner->set_parent(nullptr); },
         [] { return static_cast<engine::rigid_body*>(nullptr); }},
        {"and under the other body", [&] { inner->set_parent(other); }, [&] { return other_body; }},
        {"and back under Mid", [&] { inner->set_parent(mid); }, [&] { return outer_body; }},
        {"an ancestor moved under the other body", [&] { mid->set_parent(other); },
         [&] { return other_body; }},
        {"the body it belongs to destroyed alone", [&] { rt().destroy(other_body); },
         [] { return static_cast<engine::rigid_body*>(nullptr); }},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Asked before any step runs, so a remembered body must be dropped by the change itself.
        // The same question after the frame shows that the step did not bring the old one back.
        EXPECT_EQ(c->attached_rigid_body(), s.expect()) << "in the same frame";
        frames(1);
        EXPECT_EQ(c->attached_rigid_body(), s.expect()) << "after the step";
        // The shape moves with the body it belongs to.
        engine::rigid_body* host = s.expect();
        // Without a body there is nothing to carry the shape, so the movement check does not
        // apply.
        if (!host) continue;
        // Read anew in every round, because each host climbs by 3 and Inner's place changes with
        // its parent.
        vec2 from = position(inner);
        host->game_object().transform().set_position(host->game_object().transform().position() +
                                                     engine::vec3{0, 3, 0});
        frames(1);
        // Moving only the host must carry the collider along. If the shape were still tied to a
        // former body, the point 3 above its old place would be empty.
        EXPECT_EQ(world().overlap_point(from + vec2{0, 3}), c);
    }
}

}  // namespace
}  // namespace physics_test
