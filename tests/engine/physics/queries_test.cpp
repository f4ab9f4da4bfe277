// Point, shape and ray queries: topmost order, what is never returned, layer masks and shapes.
#include <gmock/gmock.h>

#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::body_kind;
using engine::collider;
using engine::object;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// None of these tests runs a frame, so each query has to pick up new objects and changed sizes,
// layers and flags without a physics step.
class physics_queries : public fixture {};

// Smaller z is nearer the top, and at equal z the collider made later wins. Triggers are found
// like solid colliders.
TEST_F(physics_queries, the_point_query_returns_the_topmost_collider) {
    collider* back = box(make("Back", {0, 0}, 2));
    collider* front = box(make("Front", {0, 0}, -1));
    collider* later_front = box(make("LaterFront", {0.2f, 0}, -1), {1, 1}, true);
    collider* middle = box(make("Middle", {0, 0}, 0));
    EXPECT_EQ(world().overlap_point({0, 0}), later_front);
    EXPECT_THAT(world().overlap_point_all({0, 0}), ElementsAre(later_front, front, middle, back));
    // LaterFront is shifted by 0.2 and starts at x -0.3, so it misses this point while the others,
    // starting at -0.5, cover it.
    EXPECT_THAT(world().overlap_point_all({-0.4f, 0}), ElementsAre(front, middle, back));
    EXPECT_EQ(world().overlap_point({3, 0}), nullptr);
}

TEST_F(physics_queries, disabled_colliders_and_inactive_objects_are_never_found) {
    object* a = make("A", {0, 0});
    collider* a_box = box(a);
    object* b = make("B", {0, 0});
    collider* b_box = box(b);
    object* holder = make("Holder", {0, 0});
    collider* child_box = box(make("Child", {0, 0}, 0, holder));

    b_box->set_enabled(false);
    holder->set_active(false);
    EXPECT_THAT(world().overlap_point_all({0, 0}), ElementsAre(a_box));
    // Asking the collider itself must agree with the world query: disabled means not found.
    EXPECT_FALSE(b_box->overlaps_point({0, 0}));
    EXPECT_FALSE(world().raycast({-5, 0}, {1, 0}).hit == b_box);

    rt().destroy(a_box);  // gone at once for queries, though destroyed at the end of the frame
    EXPECT_THAT(world().overlap_point_all({0, 0}), IsEmpty());

    holder->set_active(true);
    b_box->set_enabled(true);
    // b_box is enabled last yet comes second, so the order does not follow the moment of enabling.
    EXPECT_THAT(world().overlap_point_all({0, 0}), ElementsAre(child_box, b_box));
}

// A mask has one bit for each layer: 1 << 5 selects layer 5 alone, its complement everything else,
// and a mask of 1 only layer 0.
TEST_F(physics_queries, layer_masks_select_what_queries_see) {
    object* ui = make("Ui", {0, 0});
    ui->layer = 5;
    collider* ui_box = box(ui);
    collider* world_box = box(make("World", {0, 0}, 1));
    EXPECT_EQ(world().overlap_point({0, 0}, 1 << 5), ui_box);
    EXPECT_EQ(world().overlap_point({0, 0}, ~(1 << 5)), world_box);
    // Both boxes cover the same area, so the ray reaches the lower one only because the mask hides
    // the upper.
    EXPECT_EQ(world().raycast({-5, 0}, {1, 0}, 10, 1).hit, world_box);
    EXPECT_THAT(world().overlap_circle({0, 0}, 2, 1 << 3), IsEmpty());
    ui->layer = 0;  // a layer change counts from the next query on
    EXPECT_EQ(world().overlap_point({0, 0}, 1), ui_box);
}

TEST_F(physics_queries, shapes_follow_offset_rotation_and_scale) {
    object* bar = make("Bar", {0, 0});
    auto* bar_box = box(bar, {4, 0.5f});
    // A quarter turn makes the 4 by 0.5 bar upright: it now reaches y 1.8 (up to 2) but no longer
    // x 1.8 (up to 0.25).
    bar->transform().local_rotation = 90;
    EXPECT_EQ(world().overlap_point({0, 1.8f}), bar_box);
    EXPECT_EQ(world().overlap_point({1.8f, 0}), nullptr);

    object* ball = make("Ball", {10, 0});
    auto* circle = ball->add_component<engine::circle_collider>();
    circle->radius = 1;
    // The offset is scaled by its own axis, 1 * 0.5 = 0.5, while the radius takes the larger
    // factor, 1 * 2 = 2. The top is then at 2.5, between the two points tested below.
    circle->offset = {0, 1};
    ball->transform().local_scale = {2, 0.5f, 1};  // circles take the larger factor
    // Centre (10, 0.5), radius 2.
    EXPECT_EQ(world().overlap_point({10, 2.4f}), circle);
    EXPECT_EQ(world().overlap_point({10, 2.6f}), nullptr);
    EXPECT_TRUE(circle->overlaps_point({10, 2.4f}));
    EXPECT_FALSE(circle->overlaps_point({10, 2.6f}));
    engine::aabb bounds = circle->bounds();
    EXPECT_NEAR(bounds.min.x, 8, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 2.5f, 1e-5f);

    // An L shape: the notch is outside even though the hull covers it.
    object* ell = make("Ell", {20, 0});
    auto* poly = ell->add_component<engine::polygon_collider>();
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_EQ(world().overlap_point({20.5f, 1.5f}), poly);
    EXPECT_EQ(world().overlap_point({21.5f, 0.5f}), poly);
    // Relative to the object this is (1.5, 1.5), in the corner cut out of the L.
    EXPECT_EQ(world().overlap_point({21.5f, 1.5f}), nullptr);
    EXPECT_FALSE(poly->overlaps_point({21.5f, 1.5f}));
    EXPECT_TRUE(poly->overlaps_point({20.5f, 1.5f}));
}

TEST_F(physics_queries, raycasts_return_the_first_hit) {
    collider* near_box = box(make("Near", {3, 0}));
    box(make("Far", {6, 0}));
    object* line = make("Line", {0, 5});
    auto* edge = line->add_component<engine::edge_collider>();
    edge->points = {{-2, 0}, {2, 0}};

    // The direction has length 2, yet the distance comes back as 2.5, the world distance to the
    // box's left face at 3 - 0.5. The direction's length does not scale the result.
    engine::raycast_hit hit = world().raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.hit, near_box);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);

    EXPECT_FALSE(world().raycast({0, 0}, {1, 0}, 2.0f));  // too short
    EXPECT_FALSE(world().raycast({0, 0}, {-1, 0}));

    hit = world().raycast({0, 0}, {0, 1});
    EXPECT_EQ(hit.hit, edge);  // edges are hit by rays, though points never find them
    EXPECT_NEAR(hit.distance, 5, 0.02f);
    EXPECT_EQ(world().overlap_point({0, 5}), nullptr);

    // A ray without direction, or one starting inside, is a point query.
    hit = world().raycast({3, 0}, {0, 0});
    EXPECT_EQ(hit.hit, near_box);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(world().raycast({3, 0}, {1, 0}).hit, near_box);
    // With no direction this is a point query too, and nothing lies at the origin.
    EXPECT_FALSE(world().raycast({0, 0}, {0, 0}));
}

TEST_F(physics_queries, box_and_circle_overlaps) {
    collider* left = box(make("Left", {-2, 0}));
    collider* right = box(make("Right", {2, 0}, -1));
    // The boxes' inner faces are at x -1.5 and 1.5. A width of 5 reaches 2.5 each way and meets
    // both; 2.9 reaches only 1.45 and misses by 0.05. Right comes first for its smaller z.
    EXPECT_THAT(world().overlap_box({0, 0}, {5, 1}), ElementsAre(right, left));
    EXPECT_THAT(world().overlap_box({0, 0}, {2.9f, 1}), IsEmpty());
    EXPECT_THAT(world().overlap_box({0, 0}, {2.9f, 0.2f}, 45), IsEmpty());
    // Turned by 90 degrees, the height of 5.8 becomes the width and reaches 2.9 each way.
    EXPECT_THAT(world().overlap_box({0, 0}, {0.2f, 5.8f}, 90), ElementsAre(right, left));
    EXPECT_THAT(world().overlap_circle({0, 0}, 1.6f), ElementsAre(right, left));
    EXPECT_THAT(world().overlap_circle({0, 3}, 1.6f), IsEmpty());
}

TEST_F(physics_queries, a_collider_without_area_is_reported_and_left_out) {
    object* flat = make("Flat", {0, 0});
    // A height of zero leaves no area. The collider is logged with its object's name and skipped,
    // and giving it a real size is enough for the next query to find it.
    box(flat, {2, 0});
    EXPECT_EQ(world().overlap_point({0, 0}), nullptr);
    EXPECT_THAT(log_lines_, testing::Contains(testing::HasSubstr("\"Flat\" has no area")));
    flat->get_component<engine::box_collider>()->size = {2, 1};
    EXPECT_EQ(world().overlap_point({0, 0}), flat->get_component<collider>());
}

// A shape moved along a path stops where it first touches a solid collider it was clear of; thin walls
// are never stepped over, and triggers, what it already touches and its own body are passed over.
TEST_F(physics_queries, a_sweep_stops_at_the_first_solid_collider_on_the_way) {
    struct sweep_case {
        const char* name;
        // Called after start() in each pass, so the objects go into the new runtime, although the
        // table itself is built before the loop.
        std::function<void()> build;  // what lies on the way from (0, -4) upwards
        engine::vec2 translation;
        const char* hit;  // nullptr: nothing stops it
        float fraction;   // of the way, when something does
    };
    // The mover's top starts at -4 + 0.5 = -3.5 and the thin wall's underside is at -0.05, so they
    // meet after 3.45 of 8 units, a fraction of about 0.431.
    const sweep_case cases[] = {
        {"a thin wall",
         [&] {
             box(make("Wall", {0, 0}), {6, 0.1f});
         },
         {0, 8},
         "Wall",
         (4 - 0.5f - 0.05f) / 8},
        {"the nearer of two walls",
         [&] {
             // The farther wall is made first, so the result cannot come from creation order.
             box(make("Far", {0, 2}), {6, 0.1f});
             box(make("Near", {0, 0}), {6, 0.1f});
         },
         {0, 8},
         "Near",
         (4 - 0.5f - 0.05f) / 8},
        {"a trigger",
         [&] {
             box(make("Zone", {0, 0}), {6, 0.1f}, true);
         },
         {0, 8},
         nullptr,
         1},
        {"a wall it already touches",
         [&] {
             box(make("Floor", {0, -4}), {6, 0.1f});
         },
         {0, 8},
         nullptr,
         1},
        {"a wall beside the path",
         [&] {
             // The wall starts at x 2.5 and the mover reaches only 0.5, so the path passes it by.
             box(make("Side", {3, 0}), {1, 1});
         },
         {0, 8},
         nullptr,
         1},
        {"a wall short of the path's end",
         [&] {
             // The same wall as in the first case, but a move of 2 brings the mover's top only to
             // -1.5.
             box(make("Wall", {0, 0}), {6, 0.1f});
         },
         {0, 2},
         nullptr,
         1},
    };
    for (const sweep_case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        object* mover = make("Mover", {0, -4});
        body(mover, body_kind::kinematic_body);
        collider* shape = box(mover, {1, 1});
        // The part sits at the origin, right in the path, and moves with the mover's body. If it
        // counted, the rows that expect no hit would fail.
        box(make("Part", {0, 0}, 0, mover), {0.5f, 0.5f});  // its own body never stops it
        c.build();
        const engine::physics_world::sweep_hit hit = world().sweep(*shape, c.translation);
        if (c.hit) {
            ASSERT_NE(hit.hit, nullptr);
            EXPECT_EQ(hit.hit->game_object().name, c.hit);
            EXPECT_NEAR(hit.fraction, c.fraction, 0.005f) << "about where the two first touch";
        } else {
            EXPECT_EQ(hit.hit, nullptr);
            // A sweep that meets nothing reports the whole way, fraction 1, with a null collider.
            EXPECT_EQ(hit.fraction, 1);
        }
    }
}

}  // namespace
}  // namespace physics_test
