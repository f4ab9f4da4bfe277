// Camera conversions between screen pixels and the world, and which camera is the main one.
#include "engine/render/camera.h"

#include "tests/engine/render/fixture.h"

namespace render_test {
namespace {

using engine::vec2;

class camera_test : public fixture {};

// Each call makes a new object, so a test can hold several cameras at once, and the order of the
// calls is the order in which the cameras were created.
engine::camera* add_camera(engine::runtime& rt, engine::vec3 at, float size, const char* tag = "Untagged") {
    engine::object* o = rt.create_object("Camera");
    o->tag = tag;
    o->transform().local_position = at;
    auto* cam = o->add_component<engine::camera>();
    cam->orthographic_size = size;
    return cam;
}

// Relies on the runtime's screen being 1080 x 1920, which the test does not set. A half height of
// 9.6 spreads 19.2 units over 1920 pixels, so (640, 860), 100 pixels right of and 100 above the
// centre (540, 960), is world (1, 1).
TEST_F(camera_test, design_screen_maps_100_pixels_to_a_unit) {
    auto* cam = add_camera(rt(), {0, 0, -10}, 9.6f);
    struct {
        vec2 screen, world;
    } cases[] = {
        {{540, 960}, {0, 0}},     // centre
        {{0, 0}, {-5.4f, 9.6f}},  // top-left
        {{1080, 1920}, {5.4f, -9.6f}},
        {{640, 860}, {1, 1}},  // y down on screen, up in the world
    };
    for (auto& c : cases) {
        vec2 w = cam->screen_to_world(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
        vec2 s = cam->world_to_screen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
}

TEST_F(camera_test, round_trip_holds_for_any_screen_position_and_size) {
    struct {
        int w, h;
        engine::vec3 at;
        float size, rotation;
    } cases[] = {
        {1080, 1920, {0, 0, -10}, 9.6f, 0},
        {1440, 2560, {3, -2, -10}, 5, 0},
        {2000, 1000, {-1, 4, -10}, 2.5f, 0},  // landscape
        {1080, 1920, {1, 1, -10}, 9.6f, 30},  // turned camera
    };
    for (auto& c : cases) {
        rt().screen().width = c.w;
        rt().screen().height = c.h;
        auto* cam = add_camera(rt(), c.at, c.size);
        cam->transform().local_rotation = c.rotation;
        for (vec2 p : {vec2{0, 0}, vec2{123, 456}, vec2{static_cast<float>(c.w), static_cast<float>(c.h)}}) {
            vec2 back = cam->world_to_screen(cam->screen_to_world(p));
            EXPECT_NEAR(back.x, p.x, 1e-2) << c.w << "x" << c.h;
            EXPECT_NEAR(back.y, p.y, 1e-2) << c.w << "x" << c.h;
        }
        EXPECT_NEAR(cam->aspect(), static_cast<float>(c.w) / static_cast<float>(c.h), 1e-6);
        // The centre pixel gives the camera's own position even in the turned case, because the
        // view rotates about that point.
        vec2 centre = cam->screen_to_world({c.w / 2.0f, c.h / 2.0f});
        EXPECT_NEAR(centre.x, c.at.x, 1e-4);
        EXPECT_NEAR(centre.y, c.at.y, 1e-4);
        rt().destroy(&cam->game_object());
        frame();
    }
}

// Half the width is the half height times the aspect: 5 x 1 at 1000 x 1000, then 5 x 2 = 10 at
// 2000 x 1000, while the top edge stays at y 5. The screen changes after the camera exists, so
// conversions must use its present size.
TEST_F(camera_test, height_is_fixed_and_width_follows_the_aspect) {
    auto* cam = add_camera(rt(), {0, 0, -10}, 5);
    rt().screen().width = 1000;
    rt().screen().height = 1000;
    EXPECT_NEAR(cam->screen_to_world({1000, 500}).x, 5, 1e-4);
    rt().screen().width = 2000;
    EXPECT_NEAR(cam->screen_to_world({2000, 500}).x, 10, 1e-4);
    EXPECT_NEAR(cam->screen_to_world({2000, 0}).y, 5, 1e-4);
}

// The texture's 200 x 100 replaces the runtime's screen here: aspect 2 and half height 1 put the
// top-right pixel at (2, 1).
TEST_F(camera_test, a_render_texture_is_the_pixel_space_of_its_camera) {
    auto* cam = add_camera(rt(), {0, 0, -10}, 1);
    cam->set_target(std::make_shared<engine::render_texture>(200, 100));
    EXPECT_NEAR(cam->aspect(), 2, 1e-6);
    vec2 w = cam->screen_to_world({200, 0});
    EXPECT_NEAR(w.x, 2, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
}

// The depth counts from the camera's z, so 10 units in front of z -10 is z 0.
TEST_F(camera_test, a_depth_gives_the_point_that_far_in_front) {
    auto* cam = add_camera(rt(), {2, 3, -10}, 9.6f);
    engine::vec3 p = cam->screen_to_world({540, 960}, 10);
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
}

TEST_F(camera_test, main_camera_prefers_the_tag_then_the_first_enabled) {
    EXPECT_EQ(engine::camera::main(rt()), nullptr);
    auto* first = add_camera(rt(), {0, 0, -10}, 5);
    // Created second, so it can win only by its tag and not by its place in the order.
    auto* tagged = add_camera(rt(), {0, 0, -10}, 5, "MainCamera");
    EXPECT_EQ(engine::camera::main(rt()), tagged);
    tagged->set_enabled(false);
    EXPECT_EQ(engine::camera::main(rt()), first);
    // Deactivating the object rules its camera out just as disabling the component did above,
    // which leaves no candidate.
    first->game_object().set_active(false);
    EXPECT_EQ(engine::camera::main(rt()), nullptr);
}

}  // namespace
}  // namespace render_test
