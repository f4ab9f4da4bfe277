// The demo scene from the asset folder, headless (a screenshot) and in a window (the dummy video driver
// under CTest; a real one when run by hand under a display), and the window's event handling.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <cstdlib>
#include <set>

#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "engine/window/window.h"
#include "tests/engine/render/fixture.h"
#include "tests/support/source_paths.h"

namespace render_test {
namespace {

// Notes focus changes it is told about.
class focus_probe : public engine::component {
public:
    std::vector<bool> seen;
    void on_application_focus(bool f) override { seen.push_back(f); }
};

class demo_test : public ::testing::Test {
public:
    demo_test() {
        engine::runtime_config cfg;
        cfg.asset_root = test_support::asset_dir();
        cfg.data_folder = data_.path();
        cfg.scenes = {"Scenes/Demo"};
        cfg.seed = 3;
        cfg.quiet_log = true;
        rt_ = std::make_unique<engine::runtime>(cfg);
        rt_->log().capture(&log_);
        engine::register_render_types(rt_->types());
        engine::register_ui_types(rt_->types());
        std::string error;
        auto rs = engine::render_system::create(*rt_, {}, &error);
        if (!rs) throw std::runtime_error(error);
        rs_ = rt_->add_system(std::move(rs));
    }
    ~demo_test() override {
        window_.reset();
        rt_.reset();
    }

    // What the demo must show, at 1080 x 1920 design pixels scaled to the image.
    void expect_demo_picture(const engine::pixel_image& img) {
        ASSERT_GT(img.width, 0);
        float sx = img.width / 1080.0f, sy = img.height / 1920.0f;
        auto at = [&](int x, int y) { return img.at(static_cast<int>(x * sx), static_cast<int>(y * sy)); };
        EXPECT_TRUE(near_pixel(at(40, 1300), 0xF4EBD0FF)) << "background " << hex(at(40, 1300));
        EXPECT_TRUE(near_pixel(at(290, 1580), 0xEE6C4DFF)) << "circle " << hex(at(290, 1580));
        EXPECT_TRUE(near_pixel(at(540, 1580), 0x3D5A80FF)) << "panel " << hex(at(540, 1580));
        EXPECT_TRUE(near_pixel(at(96, 1426), 0xF4EBD0FF))
            << "the panel's corner is round " << hex(at(96, 1426));
        // The thick line at its middle point, half way along its gradient.
        EXPECT_TRUE(near_pixel(at(540, 1110), 0x965A72FF, 24)) << "line " << hex(at(540, 1110));
        std::set<std::uint32_t> apple;
        for (int y = 430; y < 590; y += 4)
            for (int x = 200; x < 360; x += 4) apple.insert(at(x, y));
        EXPECT_GT(apple.size(), 30u) << "the apple emoji in colour";
        // The canvas: a radial image filled half way shows one half of its disc.
        EXPECT_TRUE(near_pixel(at(470, 1290), 0x3D5A80FF, 8)) << "filled half " << hex(at(470, 1290));
        EXPECT_TRUE(near_pixel(at(610, 1290), 0xF4EBD0FF, 8)) << "empty half " << hex(at(610, 1290));
        // Rich text: the <color=#E63946> run is drawn in its colour, the rest in the text colour.
        int tagged = 0, plain = 0;
        for (int y = 1730; y < 1880; y += 2)
            for (int x = 100; x < 980; x += 2) {
                if (near_pixel(at(x, y), 0xE63946FF, 12)) ++tagged;
                if (near_pixel(at(x, y), 0x293241FF, 12)) ++plain;
            }
        EXPECT_GT(tagged, 50) << "coloured run of the title";
        EXPECT_GT(plain, 50) << "plain run of the title";
    }

    temp_dir data_;
    std::vector<std::string> log_;
    std::unique_ptr<engine::runtime> rt_;
    engine::render_system* rs_ = nullptr;
    std::unique_ptr<engine::window> window_;
};

TEST_F(demo_test, headless_screenshot_shows_emoji_a_thick_line_and_shapes) {
    std::string error;
    ASSERT_TRUE(rt_->load_scene_now(0, &error)) << error;
    for (int i = 0; i < 10; ++i) rt_->step(1.0 / 60);
    auto file = data_.path() / "demo.png";
    rs_->request_screenshot(file);
    rt_->step(1.0 / 60);
    ASSERT_TRUE(std::filesystem::exists(file)) << rs_->screenshot_error();
    engine::pixel_image img = read_png(file);
    EXPECT_EQ(img.width, 1080);
    EXPECT_EQ(img.height, 1920);
    expect_demo_picture(img);
    EXPECT_EQ(rs_->stats().world_items, 8);  // every drawable of the scene
}

TEST_F(demo_test, opens_in_a_window_that_tracks_the_screen_and_its_events) {
    // Without a display, SDL's dummy driver stands in (a real one, e.g. under xvfb-run, is used when there).
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window_ = engine::window::open(*rt_, {}, &error);
    if (!window_) GTEST_SKIP() << "no video device: " << error;
    ASSERT_TRUE(rs_->has_window());
    std::vector<Uint32> forwarded;
    window_->set_event_handler([&](const SDL_Event& e) { forwarded.push_back(e.type); });
    ASSERT_TRUE(rt_->load_scene_now(0, &error)) << error;
    auto* focus = rt_->create_object("Focus")->add_component<focus_probe>();

    for (int i = 0; i < 5; ++i) {
        window_->pump_events();
        rt_->step(1.0 / 60);
        window_->present();
    }
    engine::vec2 px = window_->pixel_size();
    EXPECT_EQ(rt_->screen().width, static_cast<int>(px.x));
    EXPECT_EQ(rt_->screen().height, static_cast<int>(px.y));
    EXPECT_GE(px.y, px.x) << "a portrait window";

    window_->pump_events();
    auto file = data_.path() / "window.png";
    rs_->request_screenshot(file);
    rt_->step(1.0 / 60);
    ASSERT_TRUE(std::filesystem::exists(file)) << rs_->screenshot_error();
    engine::pixel_image img = read_png(file);
    EXPECT_EQ(img.width, static_cast<int>(px.x));
    expect_demo_picture(img);
    window_->present();

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->sdl_window());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    forwarded.clear();
    window_->pump_events();
    EXPECT_TRUE(rt_->quit_requested());
    ASSERT_GE(focus->seen.size(), 2u);
    EXPECT_EQ(focus->seen[focus->seen.size() - 2], false);
    EXPECT_EQ(focus->seen.back(), true);
    EXPECT_NE(std::find(forwarded.begin(), forwarded.end(), static_cast<Uint32>(SDL_QUIT)), forwarded.end())
        << "every event goes on to the handler";

    window_.reset();
    EXPECT_FALSE(rs_->has_window());
}

}  // namespace
}  // namespace render_test
