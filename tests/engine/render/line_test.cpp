// Thick-line meshes and the line renderer's points.
#include <algorithm>
#include <cmath>

#include "engine/render/line_mesh.h"
#include "engine/render/line_renderer.h"
#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::line_cap;
using engine::line_join;
using engine::line_style;
using engine::vec2;

line_style style(float width, line_join join, line_cap cap) {
    line_style s;
    s.width = width;
    s.join = join;
    s.cap = cap;
    return s;
}

bool has_vertex(const engine::line_mesh& m, vec2 p) {
    // Corners come out of float arithmetic, so a vertex counts when it lies within 1e-4 of p.
    return std::any_of(m.positions.begin(), m.positions.end(),
                       [&](vec2 q) { return engine::distance(p, q) < 1e-4f; });
}

// Distance from p to the segment a-b.
float to_segment(vec2 p, vec2 a, vec2 b) {
    vec2 ab = b - a;
    // Clamping t measures points beyond an end to that end: for (3, 0) and the segment (0, 0)-(2,
    // 0), t is 1.5, becomes 1, and the distance is 1. The ends must differ, as their squared
    // distance is the divisor.
    float t = std::clamp(engine::dot(p - a, ab) / engine::dot(ab, ab), 0.0f, 1.0f);
    return engine::distance(p, a + ab * t);
}

// Total area of the mesh's triangles.
float area(const engine::line_mesh& m) {
    float sum = 0;
    for (std::size_t k = 0; k + 2 < m.indices.size(); k += 3) {
        vec2 a = m.positions[m.indices[k]], b = m.positions[m.indices[k + 1]],
             c = m.positions[m.indices[k + 2]];
        // The absolute value makes winding irrelevant, but triangles that overlap are counted
        // twice, so the sum equals the covered area only for a mesh without overlaps.
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

TEST(line_mesh_test, two_points_with_flat_caps_cover_exactly_their_rectangle) {
    for (vec2 end : {vec2{2, 0}, vec2{0, 3}, vec2{3, 4}}) {
        auto m = engine::build_line_mesh({{0, 0}, end}, style(0.5f, line_join::mitre, line_cap::flat));
        // Half a width across the line: for the end (3, 4) this is (-0.2, 0.15), and the area
        // expected below is 5 x 0.5 = 2.5.
        vec2 n = vec2{-end.y, end.x}.normalized() * 0.25f;
        for (vec2 corner : {n, -n, end + n, end - n})
            EXPECT_TRUE(has_vertex(m, corner)) << corner.x << "," << corner.y;
        for (vec2 p : m.positions) EXPECT_LE(to_segment(p, {0, 0}, end), 0.25f + 1e-4f);
        EXPECT_NEAR(area(m), end.length() * 0.5f, 1e-4);
        // Start corners sit at 0 along the line, end corners at 1.
        for (std::size_t i = 0; i < m.positions.size(); ++i)
            EXPECT_EQ(m.along[i], engine::distance(m.positions[i], {0, 0}) < 0.3f ? 0.0f : 1.0f);
    }
}

TEST(line_mesh_test, round_caps_reach_half_a_width_past_the_ends_and_no_further) {
    auto m = engine::build_line_mesh({{0, 0}, {2, 0}}, style(0.5f, line_join::round, line_cap::round));
    float lo = 1e9f, hi = -1e9f;
    for (vec2 p : m.positions) {
        lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        EXPECT_LE(to_segment(p, {0, 0}, {2, 0}), 0.25f + 1e-4f);
    }
    // The extremes are taken from vertices, so each cap must place one at its very tip, not merely
    // near it.
    EXPECT_NEAR(lo, -0.25f, 1e-4);
    EXPECT_NEAR(hi, 2.25f, 1e-4);
}

TEST(line_mesh_test, a_mitre_join_meets_at_the_outer_corner_and_a_sharp_one_is_bevelled) {
    auto right_angle =
        engine::build_line_mesh({{0, 0}, {2, 0}, {2, 2}}, style(0.5f, line_join::mitre, line_cap::flat));
    // The line turns towards positive y, so its outer edges are y = -0.25 and x = 2.25, which
    // cross here.
    EXPECT_TRUE(has_vertex(right_angle, {2.25f, -0.25f}));  // the outer corner of the turn

    // The two segments are about 0.05 radians apart, so a full mitre would run 0.25 / sin(0.025),
    // about 10 units, past the turn. Bevel corners stay near x 2.01, well under the limit of 2.3.
    auto hairpin =
        engine::build_line_mesh({{0, 0}, {2, 0}, {0, 0.1f}}, style(0.5f, line_join::mitre, line_cap::flat));
    for (vec2 p : hairpin.positions) EXPECT_LT(p.x, 2.3f) << "a bevel, not a long spike";

    auto round =
        engine::build_line_mesh({{0, 0}, {2, 0}, {2, 2}}, style(0.5f, line_join::round, line_cap::flat));
    // A mitred corner would fail this: (2.25, -0.25) is about 0.35 from both segments, while a
    // round join keeps within half a width.
    for (vec2 p : round.positions)
        EXPECT_LE(std::min(to_segment(p, {0, 0}, {2, 0}), to_segment(p, {2, 0}, {2, 2})), 0.25f + 1e-4f);
}

// Points that coincide give no direction, so only round caps can produce triangles from them. Zero
// width gives none whatever the caps are.
TEST(line_mesh_test, degenerate_input) {
    auto none = engine::build_line_mesh({}, style(0.5f, line_join::round, line_cap::round));
    EXPECT_TRUE(none.indices.empty());
    auto dot = engine::build_line_mesh({{1, 1}, {1, 1}}, style(0.5f, line_join::round, line_cap::round));
    EXPECT_FALSE(dot.indices.empty()) << "a tap with round caps draws a dot";
    for (vec2 p : dot.positions) EXPECT_LE(engine::distance(p, {1, 1}), 0.25f + 1e-4f);
    auto flat_dot = engine::build_line_mesh({{1, 1}}, style(0.5f, line_join::round, line_cap::flat));
    EXPECT_TRUE(flat_dot.indices.empty());
    auto thin = engine::build_line_mesh({{0, 0}, {1, 0}}, style(0, line_join::round, line_cap::round));
    EXPECT_TRUE(thin.indices.empty());
}

TEST(line_mesh_test, a_loop_closes_without_caps) {
    line_style s = style(0.2f, line_join::mitre, line_cap::round);
    s.loop = true;
    auto m = engine::build_line_mesh({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, s);
    // This corner is 0.14 from the first point, out of reach of a round cap of radius 0.1, so
    // finding it shows that the ends were joined.
    EXPECT_TRUE(has_vertex(m, {-0.1f, -0.1f}));  // the corner where the closing segment meets the first
    for (vec2 p : m.positions) EXPECT_GE(p.x, -0.1f - 1e-4f);
}

class line_renderer_test : public fixture {};

TEST_F(line_renderer_test, points_grow_shrink_and_read_back) {
    auto* l = rt().create_object("Line")->add_component<engine::line_renderer>();
    l->add_point({1, 2, 0});
    // Growing keeps the first point and fills the new places with zero vectors, which is why index
    // 1 reads back as zero below; an index outside the list also reads as zero.
    l->set_position_count(3);
    EXPECT_EQ(l->position_count(), 3);
    l->set_position(2, {5, 5, 0});
    l->set_position(7, {9, 9, 0});  // out of range: ignored
    EXPECT_EQ(l->get_position(2), (engine::vec3{5, 5, 0}));
    EXPECT_EQ(l->get_position(1), (engine::vec3{}));
    EXPECT_EQ(l->get_position(-1), (engine::vec3{}));
    l->set_position_count(1);
    EXPECT_EQ(l->points, (std::vector<engine::vec3>{{1, 2, 0}}));
}

TEST_F(line_renderer_test, draws_world_or_local_points_in_its_colours) {
    // World y 0 falls on row 50 and y 0.5 on row 25, and the points at x -0.8 and 0.8 fall on
    // columns 10 and 90. Column 12 is therefore about 3% of the way from red to blue.
    auto* cam = texture_camera(100, 100, 1);  // 50 px per unit
    engine::object* o = rt().create_object("Line");
    o->transform().local_position = {0, 0.5f, 0};
    auto* l = o->add_component<engine::line_renderer>();
    l->points = {{-0.8f, 0, 0}, {0.8f, 0, 0}};
    l->width = 0.2f;
    l->start_color = {1, 0, 0, 1};
    l->end_color = {0, 0, 1, 1};
    frame();
    const auto& t = *cam->target();
    EXPECT_TRUE(near_pixel(t.pixel(12, 50), 0xF4000BFF, 12)) << hex(t.pixel(12, 50));  // near the red start
    EXPECT_TRUE(near_pixel(t.pixel(88, 50), 0x0B00F4FF, 12)) << hex(t.pixel(88, 50));  // near the blue end
    // The object stands at y 0.5, but world points ignore its position, so its row stays empty.
    EXPECT_EQ(hex(t.pixel(50, 25)), hex(black));

    l->use_world_space = false;  // the same points, now around the object at y 0.5
    l->color = {1, 1, 1, 0.5f};
    frame();
    EXPECT_EQ(hex(t.pixel(12, 50)), hex(black));
    // Half way along, the gradient is (0.5, 0, 0.5). The line's own colour multiplies in an alpha
    // of 0.5, and over black that leaves 0.25 in red and blue, or 0x40.
    EXPECT_TRUE(near_pixel(t.pixel(50, 25), 0x400040FF, 3)) << hex(t.pixel(50, 25));
}

}  // namespace
}  // namespace render_test
