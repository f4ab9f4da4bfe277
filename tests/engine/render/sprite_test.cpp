// Sprite sizes from their pictures, and sprites as templates write them.
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::sprite_renderer;
using engine::vec2;

class sprite_test : public fixture {};

// Expected emoji sizes are computed from the measured glyph instead of being written down, because
// they depend on the font. The other rows are fixed: 50 x 20 pixels at 100 per unit is 0.5 x 0.2,
// and a shape without a picture size falls back to one unit square.
TEST_F(sprite_test, size_comes_from_the_picture_at_100_pixels_per_unit) {
    write_png("Sprites/Wide.png", 50, 20, red);
    vec2 glyph = rs().picture_size(engine::picture::emoji("🍎"));
    ASSERT_GT(glyph.x, 50);  // the colour font's strike is about 128 pixels high
    ASSERT_GT(glyph.y, 50);
    struct {
        const char* what;
        engine::picture source;
        vec2 size;  // set size, zero: from the picture
        vec2 expected;
    } cases[] = {
        {"emoji", engine::picture::emoji("🍎"), {}, glyph / 100},
        {"two emoji side by side", engine::picture::emoji("🍎🍎"), {}, {glyph.x * 2 / 100, glyph.y / 100}},
        {"png", engine::picture::image("Sprites/Wide.png"), {}, {0.5f, 0.2f}},
        {"shape", engine::picture::circle(), {}, {1, 1}},
        {"set size wins", engine::picture::emoji("🍎"), {2, 3}, {2, 3}},
    };
    for (auto& c : cases) {
        auto* s = rt().create_object(c.what)->add_component<sprite_renderer>();
        s->set_picture(c.source);
        s->size = c.size;
        vec2 got = s->resolved_size();
        // The tolerance is about one pixel at 100 pixels per unit.
        EXPECT_NEAR(got.x, c.expected.x, 0.011) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 0.011) << c.what;
    }
}

// Scale has to come before rotation. Turning first would take the top-left corner to (-0.25,
// -0.5), then to (-0.5, -0.5) by the scale, and end at (0.5, 1.5) instead of (0.75, 1).
TEST_F(sprite_test, corners_follow_position_rotation_and_scale) {
    engine::object* o = rt().create_object("S");
    o->transform().local_position = {1, 2, 0};
    o->transform().local_rotation = 90;
    o->transform().local_scale = {2, 1, 1};
    auto* s = o->add_component<sprite_renderer>();
    s->shape = engine::sprite_shape::solid;
    s->size = {1, 0.5f};
    vec2 c[4];
    s->world_corners(c);
    // top-left (-0.5, 0.25) scaled to (-1, 0.25), turned a quarter to (-0.25, -1), moved by (1, 2).
    EXPECT_NEAR(c[0].x, 0.75f, 1e-5);
    EXPECT_NEAR(c[0].y, 1.0f, 1e-5);
    // The opposite corner, bottom-right: (0.5, -0.25) scaled to (1, -0.25), turned to (0.25, 1),
    // moved to (1.25, 3).
    EXPECT_NEAR(c[2].x, 1.25f, 1e-5);
    EXPECT_NEAR(c[2].y, 3.0f, 1e-5);
}

TEST_F(sprite_test, templates_set_every_field_and_name_a_missing_image) {
    write_png("Sprites/Star.png", 8, 8, green);
    write_asset("Prefabs/Star.json", R"({"name": "Star", "components": [{"type": "sprite_renderer",
        "image": "Sprites/Star.png", "color": "#FF000080", "size": [1, 2], "flip_x": true,
        "sorting_layer": 2, "order": 7}]})");
    engine::object* o = load("Prefabs/Star");
    ASSERT_NE(o, nullptr);
    auto* s = o->get_component<sprite_renderer>();
    EXPECT_EQ(s->image, "Sprites/Star.png");
    // The last two hex digits are alpha: 0x80 is 128, about 0.502.
    EXPECT_NEAR(s->color.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(s->size, (vec2{1, 2}));
    EXPECT_TRUE(s->flip_x);
    EXPECT_EQ(s->sorting_layer, 2);
    EXPECT_EQ(s->order, 7);
    EXPECT_EQ(s->alpha(), s->color.a);

    // A missing image fails the load itself. The message must hold the template, the field and the
    // file, so that whoever wrote the template can find the mistake from the text alone.
    write_asset("Prefabs/Broken.json", R"({"name": "Broken", "components": [{"type": "sprite_renderer",
        "image": "Sprites/Nope.png"}]})");
    std::string error = load_error("Prefabs/Broken");
    EXPECT_NE(error.find("Prefabs/Broken"), std::string::npos) << error;
    EXPECT_NE(error.find("sprite_renderer.image"), std::string::npos) << error;
    EXPECT_NE(error.find("Sprites/Nope.png"), std::string::npos) << error;

    write_asset("Prefabs/BadShape.json",
                R"({"components": [{"type": "sprite_renderer", "shape": "hexagon"}]})");
    EXPECT_NE(load_error("Prefabs/BadShape").find("hexagon"), std::string::npos);
}

// A renderer shows one picture at a time, so each setter has to replace what an earlier one left
// behind. Otherwise a stale emoji could compete with a new shape or image.
TEST_F(sprite_test, pictures_switch_at_run_time) {
    auto* s = rt().create_object("S")->add_component<sprite_renderer>();
    EXPECT_FALSE(s->has_picture());
    s->set_emoji("⭐");
    EXPECT_EQ(s->current_picture(), engine::picture::emoji("⭐"));
    s->set_picture(engine::picture::rounded(0.3f));
    EXPECT_EQ(s->current_picture(), engine::picture::rounded(0.3f));
    EXPECT_TRUE(s->emoji.empty());
    // The name comes from an image path, and a shape has none.
    EXPECT_EQ(s->sprite_name(), "");
    // No such file is written in this test: the current picture and the name are taken from the
    // path alone. The name drops the folder and the extension but keeps the space.
    s->set_image("Sprites/Juicer Machine.png");
    EXPECT_EQ(s->current_picture(), engine::picture::image("Sprites/Juicer Machine.png"));
    EXPECT_EQ(s->sprite_name(), "Juicer Machine");
    std::string err;
    // The setter can also be called by name through the type registry, with its argument wrapped,
    // and must change the field just as a direct call does.
    EXPECT_TRUE(rt().types().call(*s, "set_emoji", engine::op_arg::of(std::string("🎉")), &err)) << err;
    EXPECT_EQ(s->emoji, "🎉");
}

}  // namespace
}  // namespace render_test
