/*
 * Checks how UI images and text become draw items, from the bare fill geometry up to whole
 * canvases. The fill tests call make_fill directly and compare the extent and area of the shape in
 * unit coordinates. The image tests build a canvas, draw it and read positions, texture
 * coordinates, tints and order from the resulting items. Expected positions are screen pixels, so
 * canvas units have to be multiplied by the canvas scale first. The last test loads an object tree
 * from JSON and lets an animator change an image's alpha over several frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/ui/ui_fill.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::fill_method;
using engine::vec2;

namespace {

// Starts inside out, with each minimum above its maximum, so the first point sets all four sides.
// With no points it stays that way.
struct box {
    float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
};
box extent(const std::vector<vec2>& pts) {
    box b;
    for (vec2 p : pts) {
        b.u0 = std::min(b.u0, p.x);
        b.v0 = std::min(b.v0, p.y);
        b.u1 = std::max(b.u1, p.x);
        b.v1 = std::max(b.v1, p.y);
    }
    return b;
}

// Sums half the cross product of two edges for each index triple. The absolute value makes the
// winding irrelevant, and overlapping triangles count twice, so a fill that covered a spot two
// times would come out too large.
float triangle_area(const engine::draw_item& item) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        vec2 a = item.vertices[item.indices[i]].pos, b = item.vertices[item.indices[i + 1]].pos,
             c = item.vertices[item.indices[i + 2]].pos;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

TEST(UiFill, LinearFillsFromTheirOrigin) {
    struct row {
        fill_method m;
        int origin;
        box want;  // unit coordinates, y down
    };
    for (row r :
         {row{fill_method::horizontal, 0, {0, 0, 0.3f, 1}}, row{fill_method::horizontal, 1, {0.7f, 0, 1, 1}},
          row{fill_method::vertical, 0, {0, 0.7f, 1, 1}}, row{fill_method::vertical, 1, {0, 0, 1, 0.3f}}}) {
        auto s = engine::make_fill(r.m, r.origin, 0.3f, true);
        box b = extent(s.points);
        EXPECT_NEAR(b.u0, r.want.u0, 1e-6f);
        EXPECT_NEAR(b.v0, r.want.v0, 1e-6f);
        EXPECT_NEAR(b.u1, r.want.u1, 1e-6f);
        EXPECT_NEAR(b.v1, r.want.v1, 1e-6f);
        EXPECT_NEAR(s.area(), 0.3f, 1e-6f);
    }
    // An amount of zero or less gives no triangles, and one above 1 is treated as a full fill.
    EXPECT_TRUE(engine::make_fill(fill_method::horizontal, 0, 0, true).indices.empty());
    EXPECT_TRUE(engine::make_fill(fill_method::radial_360, 0, -1, true).indices.empty());
    EXPECT_NEAR(engine::make_fill(fill_method::radial_360, 0, 1.5f, true).area(), 1, 1e-6f);
}

// Origins 0 to 3 are bottom, right, top and left. The box shows where the sweep went, and the area
// shows how much it covered; for whole quarters the area equals the amount.
TEST(UiFill, RadialSweepsFromItsOriginInItsDirection) {
    struct row {
        int origin;
        bool clockwise;
        float amount;
        box want;
    };
    for (row r : {
             // From the bottom, clockwise on screen: the left half, then the top-left quarter ...
             row{0, true, 0.5f, {0, 0, 0.5f, 1}}, row{0, true, 0.25f, {0, 0.5f, 0.5f, 1}},
             row{0, false, 0.25f, {0.5f, 0.5f, 1, 1}},
             row{2, true, 0.5f, {0.5f, 0, 1, 1}},       // from the top: the right half
             row{1, true, 0.5f, {0, 0.5f, 1, 1}},       // from the right: the bottom half
             row{3, false, 0.25f, {0, 0.5f, 0.5f, 1}},  // from the left, counter-clockwise: bottom-left
         }) {
        auto s = engine::make_fill(fill_method::radial_360, r.origin, r.amount, r.clockwise);
        box b = extent(s.points);
        std::string what = "origin " + std::to_string(r.origin) + (r.clockwise ? " cw " : " ccw ") +
                           std::to_string(r.amount);
        EXPECT_NEAR(b.u0, r.want.u0, 1e-5f) << what;
        EXPECT_NEAR(b.v0, r.want.v0, 1e-5f) << what;
        EXPECT_NEAR(b.u1, r.want.u1, 1e-5f) << what;
        EXPECT_NEAR(b.v1, r.want.v1, 1e-5f) << what;
        EXPECT_NEAR(s.area(), r.amount, 1e-5f) << what;
    }
    // Areas between the corners grow with the angle's tangent, not linearly.
    auto eighth = engine::make_fill(fill_method::radial_360, 0, 0.125f, true);
    // An eighth is 45 degrees, where the edge of the sweep meets the corner: a triangle with two
    // sides of 0.5 and an area of 0.125.
    EXPECT_NEAR(eighth.area(), 0.125f, 1e-5f);
    // A twelfth is 30 degrees. The triangle has one side of 0.5 and the other 0.5 * tan(30), so
    // its area is about 0.072, less than the 0.083 that a linear rule would give.
    auto sixth = engine::make_fill(fill_method::radial_360, 0, 1.0f / 12, true);
    EXPECT_NEAR(sixth.area(), 0.25f * 0.5f * std::tan(30 * engine::deg_to_rad), 1e-5f);
}

class UiImage : public ui_test::ui_fixture {};

// A round picture filled halfway from the bottom, clockwise: the left half of the disc.
TEST_F(UiImage, RadialFillAtHalfEmitsHalfADisc) {
    set_screen(540, 960);  // canvas scale 0.5
    auto* c = make_canvas("Canvas", 7);
    // 200 canvas units at scale 0.5 are 100 pixels, centred on (270, 480): x runs from 220 to 320
    // and y from 430 to 530.
    auto* img = make_image(&c->game_object(), "Timer", {0, 0}, {200, 200});
    img->sprite = engine::picture::circle();
    img->image_type = engine::image_type::filled;
    img->fill_method = fill_method::radial_360;
    img->fill_amount = 0.5f;
    auto items = draw(*c);
    ASSERT_EQ(items.size(), 1u);
    const auto& item = items[0];
    EXPECT_EQ(item.source, engine::picture::circle());
    EXPECT_EQ(item.space, engine::draw_space::screen);
    EXPECT_EQ(item.sorting_layer, 7);
    // The disc spans 100 x 100 screen pixels around the screen centre; half of it is drawn.
    EXPECT_NEAR(triangle_area(item), 5000, 0.5f);
    for (auto& v : item.vertices) {
        // The left half ends at the centre line, x 270, which is 0.5 in the texture.
        EXPECT_LE(v.pos.x, 270 + 1e-3f);
        EXPECT_GE(v.pos.x, 220 - 1e-3f);
        EXPECT_LE(v.uv.x, 0.5f + 1e-6f);
        EXPECT_NEAR(v.pos.x, 220 + 100 * v.uv.x, 1e-3f);  // texture follows the geometry
        EXPECT_NEAR(v.pos.y, 430 + 100 * v.uv.y, 1e-3f);
    }
}

TEST_F(UiImage, SimpleImagesTintAspectAndOrder) {
    auto* c = make_canvas("Canvas");
    auto* back = make_image(&c->game_object(), "Back", {0, 0}, {400, 400});
    back->color = {1, 0, 0, 1};
    // The state tint multiplies the image's own colour: red 1 * 0.5 gives 0.5, and the channels at
    // 0 stay 0.
    back->set_state_tint({0.5f, 0.5f, 0.5f, 1});
    auto* emoji = make_image(&back->game_object(), "Apple", {0, 0}, {100, 100});
    emoji->sprite = engine::picture::emoji("🍎");
    emoji->preserve_aspect = true;  // the picture is 200 x 100
    auto* hidden = make_image(&c->game_object(), "Clear", {0, 0}, {50, 50});
    hidden->color = engine::color::clear();
    make_image(&c->game_object(), "Front", {0, 0}, {10, 10});
    auto* inactive = make_image(&c->game_object(), "Off", {0, 0}, {10, 10});
    inactive->game_object().set_active(false);

    auto items = draw(*c);
    ASSERT_EQ(items.size(), 3u);  // the clear and the inactive image draw nothing
    EXPECT_EQ(items[0].vertices[0].tint, (engine::color{0.5f, 0, 0, 1}));
    // Vertex 0 is the top-left corner and vertex 2 the one opposite. The 400-unit image is centred
    // on (540, 960), so it starts 200 before that on both axes.
    EXPECT_EQ(items[0].vertices[0].pos, (vec2{340, 760}));
    EXPECT_EQ(items[0].vertices[2].uv, (vec2{1, 1}));
    // Children draw after their parent, later siblings after earlier ones.
    EXPECT_EQ(items[1].source.key, "🍎");
    // Keeping the 2:1 shape inside a 100 x 100 box leaves 100 x 50, centred: y runs from 960 - 25
    // to 960 + 25.
    EXPECT_EQ(items[1].vertices[0].pos, (vec2{490, 935}));
    EXPECT_EQ(items[1].vertices[2].pos, (vec2{590, 985}));
    EXPECT_LT(items[0].sequence, items[1].sequence);
    EXPECT_LT(items[1].sequence, items[2].sequence);
}

TEST_F(UiImage, TextDrawsItsRunsAtScreenSize) {
    set_screen(540, 960);
    auto* c = make_canvas("Canvas");
    auto* r = make_rect(&c->game_object(), "Label", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    auto* t = r->game_object().add_component<engine::ui_text>();
    // The colour tag splits the text into two runs, each with its own draw item, and does not
    // appear in the text of either.
    t->text = "Hello <color=#FF0000>red</color>";
    t->font_size = 40;
    auto items = draw(*c);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].source.type, engine::picture::kind::text);
    EXPECT_EQ(items[0].source.key, "Hello ");
    EXPECT_EQ(items[0].source.font_size, 20);  // 40 canvas units at half scale
    EXPECT_EQ(items[1].source.key, "red");
    EXPECT_EQ(items[1].vertices[0].tint, (engine::color{1, 0, 0, 1}));
    // "Hello " is 6 x 20 canvas units wide; the label's corner is at (50, 50) on screen.
    EXPECT_EQ(items[0].vertices[0].pos, (vec2{50, 50}));
    // The second run starts where the first ends: 50 + 6 * 10 pixels. Its three letters add 30
    // more, up to 140, and the line is 20 pixels high.
    EXPECT_EQ(items[1].vertices[0].pos, (vec2{110, 50}));
    EXPECT_EQ(items[1].vertices[2].pos, (vec2{140, 70}));
    // Nothing here sets the flag, so this pins the default: a label does not take pointer hits.
    EXPECT_FALSE(t->raycast_target);
}

// An animator's alpha track reaches a UI image (a canvas that fades in), not only world sprites.
TEST_F(UiImage, AnimatorAlphaTrackFadesAnImage) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before instantiate reads it. The panel's colour starts with alpha 0, so any visibility
    // must come from the track.
    std::ofstream(assets.path() / "Fade.json") << R"({"name": "Canvas", "components": [
        {"type": "canvas"}, {"type": "rect_transform"}],
      "children": [{"name": "Panel", "components": [
        {"type": "rect_transform"}, {"type": "ui_image", "color": "#FFFFFF00"},
        {"type": "animator", "states": [{"name": "In", "length": 0.5,
          "tracks": [{"property": "alpha", "keys": [[0, 0], [0.5, 1]]}]}]}]}]})";
    std::string error;
    engine::object* root = rt->instantiate("Fade", nullptr, &error);
    ASSERT_NE(root, nullptr) << error;
    auto* img = root->child("Panel")->get_component<engine::ui_image>();
    for (int i = 0; i < 15; ++i) frame();
    // The track rises from 0 to 1 in 0.5 s, so 0.5 is its midpoint. The tolerance leaves room for
    // a frame more or less.
    EXPECT_NEAR(img->color.a, 0.5f, 0.05f);
    for (int i = 0; i < 30; ++i) frame();
    // By now the track is past its last key, and alpha has to hold at 1 rather than start over.
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
}

}  // namespace
