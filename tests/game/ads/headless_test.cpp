// Headless, with the real engine systems and the ad manager prefab from the asset folder: its wiring, and
// the input script scripts/rewarded_break.txt played as a player would, tapping a "watch for coins"
// button, watching the rewarded test ad to its end and taking screenshots of the overlay, the ad on
// screen and the paid result (kept in ads_screenshots/ beside the test binary).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"
#include "engine/input/script_player.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/script_targets.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_types.h"
#include "src/services/ads/AdNetwork_Controller.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/ads/sim_sdk.h"
#include "src/wiring/game_types.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace ads_test {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// Where the screenshots go: a folder beside the test binary, kept for a look after the run.
fs::path shot_folder() {
    return fs::current_path() / "ads_screenshots";
}

struct rgba {
    int r, g, b, a;
};

rgba pixel_at(SDL_Surface* s, float x_design, float y_design) {
    // Scales a point of the 1080 x 1920 design to the picture's own size, counted from the top
    // left: in a 540 x 960 picture, (540, 960) becomes (270, 480).
    int x = static_cast<int>(x_design * s->w / 1080.0f), y = static_cast<int>(y_design * s->h / 1920.0f);
    // The pitch is in bytes and may include padding, so rows are found with it and not with the
    // width.
    auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 v;
    // Copies four bytes, so the surface must have 32 bits per pixel; the caller converts to such a
    // format first.
    std::memcpy(&v, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool near(rgba p, int r, int g, int b, int tolerance = 12) {
    // Each colour channel is compared on its own and alpha is ignored. With the usual tolerance of
    // 12, an expected 230 accepts 218 to 242.
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

class AdsHeadless : public ::testing::Test {
protected:
    AdsHeadless() {
        runtime_config cfg;
        cfg.asset_root = test_support::asset_dir();
        cfg.data_folder = data_.path();
        cfg.seed = 11;
        cfg.quiet_log = true;
        rt_ = std::make_unique<runtime>(cfg);
        rt_->log().capture(&log_);
        // The types are registered here because the tests instantiate a prefab, which needs them
        // known by then.
        mindbend::register_game_types(rt_->types());
        // The engine's own types, unless the game registers them already.
        if (!rt_->types().find("sprite_renderer")) register_render_types(rt_->types());
        if (!rt_->types().find("canvas")) register_ui_types(rt_->types());

        input_ = rt_->add_system(std::make_unique<input_system>());
        rt_->add_system(std::make_unique<ui_event_router>());
        platform_options p;
        p.headless = true;
        rt_->add_system(std::make_unique<platform>(*rt_, p));
        sim_ads::sdk::install(*rt_, {});
        std::string error;
        auto rs = render_system::create(*rt_, {}, &error);
        // The gtest ASSERT macros cannot be used in a constructor, so a failed renderer is
        // reported by throwing.
        if (!rs) throw std::runtime_error(error);
        render_ = rt_->add_system(std::move(rs));
    }
    // Ends the runtime while the log vector it captures into and its data folder still exist, as
    // members are destroyed only after this body.
    ~AdsHeadless() override { rt_.reset(); }

    // A shop screen with a coin count and a "watch for coins" button that asks for a rewarded break.
    void build_shop() {
        rt_->create_object("EventSystem")->add_component<event_system>();
        object* shop = rt_->create_object("Shop");
        shop->add_component<canvas>();
        auto* bg = rt_->create_object("Background", shop);
        bg->add_component<rect_transform>()->stretch();
        bg->add_component<ui_image>()->color = {0.93f, 0.90f, 0.82f, 1};

        object* coins = rt_->create_object("Coins", shop);
        auto* cr = coins->add_component<rect_transform>();
        cr->anchored_position = {0, -400};
        cr->size_delta = {900, 120};
        coins_text_ = coins->add_component<ui_text>();
        coins_text_->text = "Coins: 0";
        coins_text_->font_size = 80;
        coins_text_->bold = true;
        coins_text_->alignment = text_anchor::middle_center;
        coins_text_->color = {0.15f, 0.15f, 0.2f, 1};

        object* watch = rt_->create_object("Watch", shop);
        auto* wr = watch->add_component<rect_transform>();
        wr->size_delta = {640, 180};
        auto* img = watch->add_component<ui_image>();
        img->sprite = picture::rounded(0.3f);
        img->color = {0.25f, 0.55f, 0.95f, 1};
        auto* b = watch->add_component<button>();
        b->target_graphic = img;
        object* label = rt_->create_object("Label", watch);
        label->add_component<rect_transform>()->stretch();
        auto* t = label->add_component<ui_text>();
        t->text = "Watch for coins";
        t->font_size = 56;
        t->bold = true;
        t->alignment = text_anchor::middle_center;
        // The manager is looked up when the button is tapped, not when the shop is built, so the
        // instance has to exist only by then.
        b->on_click.add_listener(watch, [this] {
            Ads_Manager::instance->ShowAdBreak(Ads_Manager::RewardedIndex, [this] {
                ++paid_;
                // The text is worked out from the number of payments, 11 coins each: one gives
                // "Coins: 11", and paying twice by mistake would show 22.
                coins_text_->set_text("Coins: " + std::to_string(11 * paid_));
            });
        });
    }

    mindbend::testing::temp_folder data_;
    std::vector<std::string> log_;
    std::unique_ptr<runtime> rt_;
    input_system* input_ = nullptr;
    render_system* render_ = nullptr;
    ui_text* coins_text_ = nullptr;
    int paid_ = 0;
};

TEST_F(AdsHeadless, RewardedBreakScriptWatchesTheTestAdThroughAndPays) {
    std::string error;
    object* manager = rt_->instantiate("Prefabs/Ads_Manager", nullptr, &error);
    ASSERT_NE(manager, nullptr) << error;
    build_shop();
    // 60 frames make one second, more than the 0.1 s start and 0.3 s load of the default settings.
    for (int i = 0; i < 60; ++i) rt_->step(1.0 / 60);  // the SDK starts and loads its ads
    ASSERT_TRUE(manager->get_component<AdNetwork_Controller>()->Is_Rew_Avail());

    auto script =
        load_script(test_support::asset_dir() / "../tests/game/ads/scripts/rewarded_break.txt", &error);
    ASSERT_TRUE(script) << error;
    fs::create_directories(shot_folder());
    script_hooks hooks;
    use_scene_targets(hooks, *rt_);
    std::vector<fs::path> shots;
    // Notes the paths in the order the script asks for them, which the indices below depend on.
    // Success means only that the picture was requested, since the file is written later. The list
    // is a local held by reference, so the script must not be stepped after this test body ends.
    hooks.screenshot = [&](const std::string& file, std::string*) {
        shots.push_back(shot_folder() / file);
        render_->request_screenshot(shots.back());
        return true;
    };
    auto* player = rt_->add_system(std::make_unique<script_player>(*input_, std::move(*script), hooks));
    // Stops after 600 frames, or 10 s, so a script that hangs cannot hold up the run. The loop
    // also ends when the player stops early, which is why finished() is checked separately.
    for (int i = 0; i < 60 * 10 && player->running(); ++i) rt_->step(1.0 / 60);
    rt_->step(1.0 / 60);  // the last screenshot is written by the frame after it was asked for
    ASSERT_TRUE(player->finished()) << player->error();

    EXPECT_EQ(paid_, 1);
    EXPECT_EQ(coins_text_->text, "Coins: 11");
    ASSERT_EQ(shots.size(), 3u);
    for (auto& f : shots) ASSERT_TRUE(fs::exists(f)) << f << ": " << render_->screenshot_error();

    // The overlay over the shop, the rewarded card over everything, then the shop again.
    auto check = [](const fs::path& file, auto&& fn) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        // A failed assertion leaves this lambda only, so the checks of the other pictures still
        // run.
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // Brings the loaded file to four bytes per pixel, the layout that pixel_at reads.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        fn(s);
        SDL_FreeSurface(s);
    };
    check(shots[0], [](SDL_Surface* s) {
        EXPECT_TRUE(near(pixel_at(s, 540, 960), 255, 255, 255)) << "the ad-break panel in the middle";
        rgba dim = pixel_at(s, 60, 60);
        // The shop's background has a red of 0.93 x 255, about 237, so a value under 100 means
        // something dark lies over it.
        EXPECT_LT(dim.r, 100) << "the shop is dimmed behind the overlay";
    });
    check(shots[1], [](SDL_Surface* s) {
        EXPECT_TRUE(near(pixel_at(s, 540, 1300), 245, 245, 250)) << "the rewarded card";
        // A point close to the bottom left corner, far outside the card, where the shop would show
        // through if the ad did not reach the edges.
        EXPECT_TRUE(near(pixel_at(s, 30, 1900), 26, 28, 38)) << "the ad covers the whole screen";
    });
    check(shots[2], [](SDL_Surface* s) {
        // The background colour set in build_shop, in bytes: 0.93, 0.90 and 0.82 times 255 give
        // 237, 230 and 209.
        EXPECT_TRUE(near(pixel_at(s, 60, 60), 237, 230, 209)) << "back to the shop";
    });
}

TEST_F(AdsHeadless, TheManagerPrefabComesWired) {
    std::string error;
    ASSERT_NE(rt_->instantiate("Prefabs/Ads_Manager", nullptr, &error), nullptr) << error;
    // One frame is run before anything is read, because part of the manager's state is built in
    // it.
    rt_->step(1.0 / 60);
    Ads_Manager* ads = Ads_Manager::instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->adNetwork_ct.get(), nullptr);
    // Comparing addresses shows that the reference points to the adapter on the manager's own
    // object and not to another copy.
    EXPECT_EQ(&ads->adNetwork_ct->game_object(), &ads->game_object());
    ASSERT_TRUE(ads->ad_Break && ads->ad_Space && ads->Canvas_TransparencyRemoval && ads->counter_Txt);
    EXPECT_EQ(ads->counter_Txt->text, "1");
    EXPECT_FALSE(ads->ad_Break->active_self());
    EXPECT_EQ(ads->currentBan_pos, sim_ads::ad_position::bottom);
    EXPECT_EQ(ads->adNetwork_ct->rewardedAdId, sim_ads::test_rewarded_unit) << "a test-mode build";
    // The static interstitial keeps a unit id of its own, while the rewarded one above holds the
    // SDK's test unit.
    EXPECT_EQ(ads->adNetwork_ct->StaticinterstitialAdId, "mindbend-unit/interstitial-static");
    EXPECT_EQ(ads->rewardvalue.size(), 3u) << "built on the first frame";
}

}  // namespace
}  // namespace ads_test
