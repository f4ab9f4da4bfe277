// Physics components read from templates, and the polygon helpers behind polygon colliders.
#include <gmock/gmock.h>

#include "engine/physics/polygon.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::vec2;
using ::testing::HasSubstr;

// Turns JSON templates into live objects and checks the physics components they carry, then checks
// the polygon helpers on literal outlines. The template tests write an asset through the fixture,
// instantiate it by path and compare component fields and world queries with the JSON. The polygon
// tests call free functions and need no runtime.
class physics_templates : public fixture {};

TEST_F(physics_templates, physics_fields_are_read_by_name) {
    write_asset("Prefabs/Cart", R"({"name": "Cart", "position": [1, 2], "components": [
        {"type": "rigid_body", "body_type": "kinematic", "gravity_scale": 0.5, "mass": 3, "freeze_rotation": true},
        {"type": "box_collider", "size": [2, 1], "offset": [0.5, 0], "is_trigger": true}],
      "children": [
        {"name": "Wheel", "position": [0, -1], "components": [{"type": "circle_collider", "radius": 0.25}]},
        {"name": "Roof", "components": [{"type": "polygon_collider", "points": [[0, 0], [1, 0], [0, 1]]}]},
        {"name": "Rail", "components": [{"type": "edge_collider", "points": [[-1, 0], [1, 0], [2, 1]]}]}]})");
    std::string error;
    engine::object* cart = rt().instantiate("Prefabs/Cart", nullptr, &error);
    ASSERT_TRUE(cart) << error;
    auto* rb = cart->get_component<engine::rigid_body>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->body_type, engine::body_kind::kinematic_body);
    EXPECT_EQ(rb->gravity_scale, 0.5f);
    EXPECT_EQ(rb->mass, 3);
    EXPECT_TRUE(rb->freeze_rotation);
    auto* b = cart->get_component<engine::box_collider>();
    EXPECT_EQ(b->size, (vec2{2, 1}));
    // With the cart at (1, 2), the offset puts the box centre at x 1.5, spanning 0.5 to 2.5. The
    // point (2.4, 2) probed below is inside because of it; an unshifted box would end at x 2.
    EXPECT_EQ(b->offset, (vec2{0.5f, 0}));
    EXPECT_TRUE(b->is_trigger);
    EXPECT_EQ(cart->find("Wheel")->get_component<engine::circle_collider>()->radius, 0.25f);
    EXPECT_EQ(cart->find("Roof")->get_component<engine::polygon_collider>()->points.size(), 3u);
    EXPECT_EQ(cart->find("Rail")->get_component<engine::edge_collider>()->points.size(), 3u);
    // Built as one compound body.
    EXPECT_EQ(world().overlap_point({2.4f, 2}), b);
    // The wheel's local (0, -1) lands at world (1, 1), below the box's lower edge at y 1.5, so the
    // circle is what the point hits.
    EXPECT_EQ(world().overlap_point({1, 1}), cart->find("Wheel")->get_component<engine::collider>());
    // Rail has no rigid body of its own; its collider belongs to the one on its parent.
    EXPECT_EQ(cart->find("Rail")->get_component<engine::collider>()->attached_rigid_body(), rb);
}

TEST_F(physics_templates, a_bad_body_type_is_named_in_the_error) {
    write_asset("Prefabs/Odd",
                R"({"name": "Odd", "components": [{"type": "rigid_body", "body_type": "floating"}]})");
    std::string error;
    // A bad value fails the whole instantiation: the result is null, and the message names both
    // the field and the accepted words.
    EXPECT_EQ(rt().instantiate("Prefabs/Odd", nullptr, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("body_type"));
    EXPECT_THAT(error, HasSubstr("unknown value \"floating\" (one of: static, kinematic, dynamic)"));
}

// Adds signed areas, so a triangle wound the wrong way would lower the total instead of hiding in
// it. An empty list gives 0.
float total_area(const std::vector<std::array<vec2, 3>>& triangles) {
    float sum = 0;
    for (auto& t : triangles) sum += engine::signed_area({t[0], t[1], t[2]});
    return sum;
}

TEST(physics_polygons, triangulation_covers_simple_outlines_and_refuses_crossed_ones) {
    struct row {
        const char* name;
        std::vector<vec2> outline;
        std::size_t triangles;
        float area;
    };
    // A simple outline of n corners needs n - 2 triangles, so the six-cornered L gives 4. The
    // point on the square's edge adds none, and the crossed bow tie yields nothing at all.
    const row rows[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, 1},
        {"clockwise L", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 4, 3},
        {"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 2, 4},
        {"square with a point on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, 1},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto tris = engine::triangulate(r.outline);
        EXPECT_EQ(tris.size(), r.triangles);
        EXPECT_NEAR(total_area(tris), r.area, 1e-5f);
        // Triangles come out counter-clockwise even for the clockwise L, and none is a zero-area
        // sliver.
        for (auto& t : tris) EXPECT_GT(engine::signed_area({t[0], t[1], t[2]}), 0);
    }
}

TEST(physics_polygons, hulls_weld_close_points_and_drop_inner_and_collinear_ones) {
    // Of the seven points, (0.5, 0) lies on an edge, (0.5, 0.5) inside, and (0, 1.0001) within the
    // 0.001 weld distance of (0, 1), which leaves four corners.
    auto hull =
        engine::convex_hull({{0, 0}, {1, 0}, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {0, 1.0001f}}, 0.001f);
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_NEAR(engine::signed_area(hull), 1, 1e-4f);
    // Points on one line enclose no area, which shows as fewer than three hull points.
    EXPECT_LT(engine::convex_hull({{0, 0}, {1, 1}, {2, 2}}, 0.001f).size(), 3u);
    EXPECT_TRUE(engine::is_convex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_FALSE(engine::is_convex({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
    EXPECT_TRUE(engine::point_in_polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {0.5f, 1.5f}));
    // (1.5, 1.5) sits in the notch of the L: within its bounding box but outside the outline.
    EXPECT_FALSE(engine::point_in_polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {1.5f, 1.5f}));
}

}  // namespace
}  // namespace physics_test
