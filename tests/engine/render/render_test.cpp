// What reaches the pixels: render-texture read-back, the sort order of world items, camera culling and
// clearing, shapes, images, emoji, and screen-space items drawn over the world.
#include <set>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::color;
using engine::sprite_renderer;
using engine::sprite_shape;
using engine::vec2;

// Most expected pixels here follow from one mapping: an orthographic size of 1 shows two units of
// height, so a target of height h has h / 2 pixels per unit, with the world origin at its centre.
class render_test : public fixture {
public:
    sprite_renderer* square(vec2 at, vec2 size, color c, float z = 0) {
        engine::object* o = rt().create_object("Square");
        o->transform().local_position = {at.x, at.y, z};
        auto* s = o->add_component<sprite_renderer>();
        s->shape = sprite_shape::solid;
        s->size = size;
        s->color = c;
        return s;
    }
};

// Emits one screen-space quad (pixels) of a picture.
class screen_quad : public engine::drawable {
public:
    // Left at its default, the picture is a plain fill that shows the tint.
    engine::picture source;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    color tint = color::white();
    int layer = 0;
    void draw(engine::draw_target& t) override {
        // The corners go round the quad in order. They use the same pixel coordinates that the
        // tests later read from the screenshot.
        vec2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        auto item = engine::make_quad(source, c, tint, engine::draw_space::screen);
        item.sorting_layer = layer;
        t.add(std::move(item));
    }
};

TEST_F(render_test, render_texture_reads_back_a_red_sprite_where_it_stands) {
    auto* cam = texture_camera(100, 100, 1);  // 50 pixels per unit, the world from -1 to 1
    square({0.5f, 0.5f}, {0.4f, 0.4f}, {1, 0, 0, 1});
    frame();
    const auto& tex = *cam->target();
    // World y points up and pixel rows go down: (0.5, 0.5) becomes column 50 + 25 and row 50 - 25.
    EXPECT_EQ(hex(tex.pixel(75, 25)), hex(red));
    EXPECT_EQ(hex(tex.pixel(25, 75)), hex(black));
    std::vector<std::uint32_t> px = tex.read_pixels();
    ASSERT_EQ(px.size(), 100u * 100u);
    int reds = 0;
    for (auto v : px) reds += v == red;
    // The tolerance of 40 out of 400 leaves room for how the edge pixels are covered.
    EXPECT_NEAR(reds, 20 * 20, 40);  // 0.4 units = 20 pixels a side
}

// Two squares cover the same spot, a in red and b in green, and the centre pixel tells which was
// drawn last. Each row sets a weaker key against a stronger one or leaves the stronger keys equal,
// so a swap in the priority of the keys shows up as the wrong colour.
TEST_F(render_test, world_items_sort_by_layer_order_depth_then_emission) {
    struct {
        const char* what;
        int layer_a, order_a;
        float z_a;
        int layer_b, order_b;
        float z_b;
        std::uint32_t on_top;
    } cases[] = {
        {"higher layer wins", 1, 0, 0, 0, 9, 0, red},
        {"layer before order", 0, 5, 0, 1, 0, 0, green},
        {"higher order wins", 0, 2, 0, 0, 1, 0, red},
        {"farther depth drawn first", 0, 0, 0, 0, 0, 1, red},
        {"nearer depth on top", 0, 0, 3, 0, 0, -1, green},
        {"later emission on top", 0, 0, 0, 0, 0, 0, green},
    };
    for (auto& c : cases) {
        auto* cam = texture_camera(20, 20, 1);
        // a must be created before b: the last row ties on every key and relies on b being emitted
        // later.
        auto* a = square({0, 0}, {1, 1}, {1, 0, 0, 1}, c.z_a);
        auto* b = square({0, 0}, {1, 1}, {0, 1, 0, 1}, c.z_b);
        a->sorting_layer = c.layer_a, a->order = c.order_a;
        b->sorting_layer = c.layer_b, b->order = c.order_b;
        frame();
        EXPECT_EQ(hex(cam->target()->pixel(10, 10)), hex(c.on_top)) << c.what;
        for (auto* o : {&cam->game_object(), &a->game_object(), &b->game_object()}) rt().destroy(o);
        // Destroyed objects go at the end of a frame, so this frame clears the camera and both
        // squares before the next row builds its own.
        frame();
    }
}

// Both cameras share one texture. The back one clears to blue and draws the square; the front one
// clears to white when allowed to and never draws layer 3. The pixels therefore show whether the
// front camera cleared.
TEST_F(render_test, cameras_draw_in_depth_order_and_may_keep_what_is_there) {
    auto texture = std::make_shared<engine::render_texture>(20, 20);
    auto* back = texture_camera(20, 20, 1, {0, 0}, {0, 0, 1, 1});
    auto* front = texture_camera(20, 20, 1, {0, 0}, {1, 1, 1, 1});
    back->set_target(texture);
    front->set_target(texture);
    back->depth = 0;
    front->depth = 1;
    front->clear = false;
    // All layers except number 3, whose bit is removed from the mask.
    front->culling_mask = ~(1 << 3);
    // Covers x from 0 to 1, which is columns 10 to 20 at 10 pixels per unit. Column 15 is inside
    // it and column 5 is bare background.
    auto* s = square({0.5f, 0}, {1, 2}, {1, 0, 0, 1});
    s->game_object().layer = 3;  // only the back camera draws it
    frame();
    EXPECT_EQ(hex(texture->pixel(15, 10)), hex(red));
    EXPECT_EQ(hex(texture->pixel(5, 10)), hex(blue));  // the front camera did not clear

    front->clear = true;
    frame();
    EXPECT_EQ(hex(texture->pixel(15, 10)), hex(white));  // cleared and culled
}

TEST_F(render_test, shapes_keep_their_corners_round_however_stretched) {
    auto* cam = texture_camera(200, 100, 1);  // 50 px per unit, x from -2 to 2
    auto* pill = square({0, 0}, {3, 1}, {1, 0, 0, 1});
    pill->shape = sprite_shape::rounded;
    // The pill covers columns 25 to 175 and rows 25 to 75, and the radius is 25 pixels. The left
    // arc is centred on (50, 50): pixel (27, 50) is 23 away and inside, while (27, 27) is about
    // 32.5 away and cut off. Corners stretched with the quad would fail these checks.
    pill->corner_radius = 0.5f;  // half the shorter side: round ends
    frame();
    const auto& t = *cam->target();
    EXPECT_EQ(hex(t.pixel(100, 50)), hex(red));   // middle
    EXPECT_EQ(hex(t.pixel(27, 50)), hex(red));    // left end, on the axis
    EXPECT_EQ(hex(t.pixel(27, 27)), hex(black));  // the quad's corner is cut
    EXPECT_EQ(hex(t.pixel(100, 27)), hex(red));   // the long edge is straight

    pill->shape = sprite_shape::circle;
    pill->size = {1, 1};
    frame();
    EXPECT_EQ(hex(t.pixel(100, 50)), hex(red));
    EXPECT_EQ(hex(t.pixel(77, 27)), hex(black));  // outside the circle, inside its quad
}

TEST_F(render_test, images_and_emoji_draw_their_own_pixels) {
    write_png("Sprites/Blue.png", 20, 10, blue);
    auto* cam = texture_camera(100, 100, 1);
    engine::object* o = rt().create_object("Picture");
    o->transform().local_position = {-0.5f, 0, 0};
    auto* img = o->add_component<sprite_renderer>();
    img->set_image("Sprites/Blue.png");
    // A white tint leaves the image's own colours unchanged, so the pixel can be compared exactly.
    img->color = {1, 1, 1, 1};
    engine::object* e = rt().create_object("Emoji");
    e->transform().local_position = {0.5f, 0, 0};
    // At full scale the glyph is over one unit high. Halved, it is roughly 32 pixels and fills
    // most of the window sampled below.
    e->transform().local_scale = {0.5f, 0.5f, 1};
    e->add_component<sprite_renderer>()->set_emoji("🍎");
    frame();
    const auto& t = *cam->target();
    EXPECT_EQ(hex(t.pixel(25, 50)), hex(blue));  // 0.2 x 0.1 units around (-0.5, 0)
    // The image is 5 pixels high around row 50, so row 56 is already outside it.
    EXPECT_EQ(hex(t.pixel(25, 56)), hex(black));
    std::set<std::uint32_t> colours;
    for (int y = 35; y < 65; ++y)
        for (int x = 60; x < 90; ++x) colours.insert(t.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "the emoji should show in colour";
}

TEST_F(render_test, tint_and_alpha_multiply_the_picture) {
    auto* cam = texture_camera(20, 20, 1, {0, 0}, {0, 0, 1, 1});
    square({0, 0}, {2, 2}, {1, 0, 0, 0.5f});
    frame();
    // Half red over the blue background leaves about 0x80 in both channels. The comparison is
    // approximate because 127.5 may round either way.
    EXPECT_TRUE(near_pixel(cam->target()->pixel(10, 10), 0x800080FF)) << hex(cam->target()->pixel(10, 10));
}

// A camera without a target draws to the screen, and in a headless run nobody sees that. Frames
// must therefore cost no rasterising until a screenshot is asked for, and the counter in stats()
// is what proves it.
TEST_F(render_test, headless_frames_rasterise_only_for_a_screenshot) {
    engine::object* c = rt().create_object("Main Camera");
    c->transform().local_position = {0, 0, -10};
    c->add_component<engine::camera>();
    square({0, 0}, {2, 2}, {0, 1, 0, 1});
    frames(5);
    EXPECT_EQ(rs().stats().rasterised_frames, 0);

    auto file = data_.path() / "shots" / "frame.png";
    // The request only queues the shot. The next frame draws it, writes the file and clears the
    // pending flag.
    rs().request_screenshot(file);
    EXPECT_TRUE(rs().screenshot_pending());
    frame();
    EXPECT_FALSE(rs().screenshot_pending());
    EXPECT_EQ(rs().stats().rasterised_frames, 1);
    ASSERT_TRUE(std::filesystem::exists(file)) << rs().screenshot_error();
    engine::pixel_image shot = read_png(file);
    EXPECT_EQ(shot.width, 1080);
    EXPECT_EQ(shot.height, 1920);
    EXPECT_EQ(hex(shot.at(540, 960)), hex(green));
    EXPECT_EQ(hex(shot.at(10, 10)), hex(black));
    // A request covers one frame, so the counter must stay at 1.
    frames(3);
    EXPECT_EQ(rs().stats().rasterised_frames, 1);
}

TEST_F(render_test, screen_items_draw_over_the_world_in_their_own_order) {
    engine::object* c = rt().create_object("Main Camera");
    c->transform().local_position = {0, 0, -10};
    c->add_component<engine::camera>();
    square({0, 0}, {20, 20}, {1, 0, 0, 1});  // fills the screen
    engine::object* ui = rt().create_object("Canvas");
    // The quads overlap between 100 and 200. The blue one is emitted first but has layer 5 against
    // 0, so (150, 150) must be blue. (50, 50) lies in the green quad alone, (250, 250) in the blue
    // one alone, and (500, 500) in neither, where the red world shows through.
    auto* top = ui->add_component<screen_quad>();
    top->x0 = 100, top->y0 = 100, top->x1 = 300, top->y1 = 300, top->tint = {0, 0, 1, 1}, top->layer = 5;
    auto* under = ui->add_component<screen_quad>();  // emitted later, but a lower layer
    under->x0 = 0, under->y0 = 0, under->x1 = 200, under->y1 = 200, under->tint = {0, 1, 0, 1};
    auto* text = ui->add_component<screen_quad>();
    text->source = {engine::picture::kind::text, "Mindbend", 0, 80, true};
    // Measured with the same 80 and true as the picture above, so that the quad has the size of
    // the text run and the glyphs are not stretched.
    vec2 size = rs().measure_text("Mindbend", {80, true});
    text->x0 = 400, text->y0 = 1000, text->x1 = 400 + size.x, text->y1 = 1000 + size.y;
    text->tint = {1, 1, 0, 1};

    auto file = data_.path() / "screen.png";
    rs().request_screenshot(file);
    frame();
    engine::pixel_image shot = read_png(file);
    ASSERT_EQ(shot.width, 1080);
    EXPECT_EQ(hex(shot.at(150, 150)), hex(blue));
    EXPECT_EQ(hex(shot.at(50, 50)), hex(green));
    EXPECT_EQ(hex(shot.at(250, 250)), hex(blue));
    EXPECT_EQ(hex(shot.at(500, 500)), hex(red));
    int yellow = 0, other = 0;
    // Every second pixel in both directions is enough to tell the colours apart and keeps the loop
    // short.
    for (int y = 1000; y < 1000 + static_cast<int>(size.y); y += 2)
        for (int x = 400; x < 400 + static_cast<int>(size.x); x += 2) {
            // Pixels are packed as red, green, blue, alpha from the high byte down, so shifting by
            // 8 brings blue to the bottom. Yellow text and the red background both have no blue,
            // and neither do the blended glyph edges between them.
            std::uint32_t p = shot.at(x, y);
            if (p == 0xFFFF00FF)
                ++yellow;
            else if ((p >> 8 & 255) > 8)
                ++other;  // blue would mean untinted glyphs
        }
    EXPECT_GT(yellow, 50) << "the text run is white glyphs tinted yellow";
    EXPECT_EQ(other, 0);
}

TEST_F(render_test, screen_items_stay_out_of_render_textures) {
    auto* cam = texture_camera(20, 20, 1);
    auto* q = rt().create_object("Canvas")->add_component<screen_quad>();
    // Large enough to cover the whole target, so a leak into the texture would change the centre
    // pixel.
    q->x0 = 0, q->y0 = 0, q->x1 = 20, q->y1 = 20;
    frame();
    EXPECT_EQ(hex(cam->target()->pixel(10, 10)), hex(black));
}

TEST_F(render_test, a_camera_renders_on_demand_into_a_texture_given_later) {
    engine::object* c = rt().create_object("Main Camera");
    c->transform().local_position = {0, 0, -10};
    auto* cam = c->add_component<engine::camera>();
    cam->orthographic_size = 1;
    square({0, 0}, {1, 1}, {1, 0, 0, 1});
    // Without a target there is nothing to render into, and the call reports that by returning
    // false.
    EXPECT_FALSE(rs().render_camera(*cam));
    cam->set_target(std::make_shared<engine::render_texture>(54, 46));
    // Draws immediately, with no frame stepped at all.
    ASSERT_TRUE(rs().render_camera(*cam));
    EXPECT_EQ(hex(cam->target()->pixel(27, 23)), hex(red));
    // Holding the shared pointer keeps the texture and its pixels readable after the camera lets
    // go of it.
    auto texture = cam->target();
    cam->set_target(nullptr);
    EXPECT_EQ(texture->width(), 54);
    EXPECT_EQ(texture->read_pixels().size(), 54u * 46u);
}

TEST_F(render_test, picture_pixels_give_a_png_as_loaded) {
    write_png("Sprites/Green.png", 6, 4, green);
    auto img = rs().picture_pixels(engine::picture::image("Sprites/Green.png"));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 6);
    EXPECT_EQ(img->height, 4);
    EXPECT_EQ(hex(img->at(5, 3)), hex(green));
    // A solid colour has no pixels of its own, so the result is empty, as it is for a file that
    // does not exist.
    EXPECT_FALSE(rs().picture_pixels(engine::picture::solid_color()));
    EXPECT_FALSE(rs().picture_pixels(engine::picture::image("Sprites/Missing.png")));
}

TEST(render_options_test, a_missing_font_is_a_clear_error) {
    // Declared before the runtime and so destroyed after it: the folders outlive everything that
    // may still use them.
    temp_dir assets, data;
    engine::runtime_config cfg;
    cfg.asset_root = assets.path();
    cfg.data_folder = data.path();
    cfg.quiet_log = true;
    engine::runtime rt(cfg);
    engine::render_options opts;
    opts.fonts.emoji = "/nowhere/Emoji.ttf";
    std::string error;
    // Failure is a null result plus a message that names the path, so a caller has to check before
    // adding the system.
    EXPECT_EQ(engine::render_system::create(rt, opts, &error), nullptr);
    EXPECT_NE(error.find("emoji font not found: /nowhere/Emoji.ttf"), std::string::npos) << error;
}

TEST(render_options_test, without_rasterising_a_screenshot_is_refused) {
    temp_dir assets, data;
    engine::runtime_config cfg;
    cfg.asset_root = assets.path();
    cfg.data_folder = data.path();
    cfg.quiet_log = true;
    engine::runtime rt(cfg);
    engine::render_options opts;
    opts.rasterise = false;
    std::string error;
    // Creation succeeds with rasterising off. Only the screenshot is refused: after the step there
    // is no file, and screenshot_error() gives the reason.
    auto* rs = rt.add_system(engine::render_system::create(rt, opts, &error));
    ASSERT_NE(rs, nullptr) << error;
    rs->request_screenshot(data.path() / "x.png");
    rt.step(0.02);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "x.png"));
    EXPECT_NE(rs->screenshot_error().find("rendering is off"), std::string::npos);
}

}  // namespace
}  // namespace render_test
