/*
 * Builds a complete headless game on demand and steps it in fixed 0.02 s frames. launch replaces
 * any earlier runtime and loads the splash scene, and open_menu goes on from there to the main
 * menu. One of them has to run before the other helpers, which work on the current runtime and the
 * systems launch stored. The data folder outlives each runtime, which is how a later launch sees
 * what an earlier one saved.
 */
#include "tests/game/notifications/reminders_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/script_targets.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_types.h"
#include "src/services/ads/sim_sdk.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "src/services/splash/Splash.h"
#include "tests/support/source_paths.h"

namespace reminders_test {

namespace fs = std::filesystem;

// Unreadable text records a test failure but still returns a default time, so the caller carries
// on.
engine::local_time reminders_fixture::at(const std::string& iso) const {
    auto t = engine::parse_iso8601(iso);
    EXPECT_TRUE(t) << iso;
    return t.value_or(engine::local_time{});
}

void reminders_fixture::launch(const std::string& now) {
    if (!assets_copied_) {
        fs::copy(test_support::asset_dir(), assets.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        mindbend::testing::write_text(data.path() / "meminfo",
                                      "MemTotal: 8048856 kB\nMemAvailable: 4000000 kB\n");
        assets_copied_ = true;
    }
    // A new process: the once-per-run flags start cleared.
    MenuManager::sendNotifications = false;
    // These flags are static and outlive the runtime, so a second launch in the same test process
    // would otherwise inherit them.
    Splash::IsGameFirstOpen = false;
    stop_runtime();
    log.clear();
    engine::runtime& r = start_runtime({"Scenes/Splash", "Scenes/MainMenu", "Scenes/Gameplay"});
    // Set before the scene loads, so times taken during start-up count from the given moment.
    r.clock().set(at(now));
    engine::register_physics_types(r.types());
    engine::register_render_types(r.types());
    engine::register_ui_types(r.types());
    engine::register_audio_types(r.types());
    engine::platform_options p;
    p.headless = true;
    // Memory figures come from the file written above, so they do not vary with the machine
    // running the test.
    p.meminfo = data.path() / "meminfo";
    input = r.add_system(std::make_unique<engine::input_system>());
    r.add_system(std::make_unique<engine::physics_world>());
    r.add_system(std::make_unique<engine::ui_event_router>());
    engine::tween_manager::install(r);
    r.add_system(std::make_unique<engine::audio_system>(
        r, engine::audio_options{.mode = engine::audio_options::output::silent,
                                 .asset_roots = {test_support::generated_dir()}}));
    std::string error;
    auto rs = engine::render_system::create(r, {}, &error);
    ASSERT_TRUE(rs) << error;
    render = r.add_system(std::move(rs));
    platform = r.add_system(std::make_unique<engine::platform>(r, p));
    r.add_system(std::make_unique<engine::notification_center>(r, r.data_folder()));
    sim_ads::sdk::install(r, {});
    // Loads scene 0, the splash, without stepping a frame, so a test can still change settings
    // before start-up code runs.
    ASSERT_TRUE(r.load_scene_now(0, &error)) << error;
}

void reminders_fixture::open_menu(const std::string& now) {
    launch(now);
    // Steps for up to 5 s, about 250 frames. The managers may not exist in the first frames, so
    // both are checked for null before their state is read.
    ASSERT_TRUE(run_until(
        [] {
            const General_Manager* gm = General_Manager::Instance.get();
            const Analytics_Manager* a = Analytics_Manager::Instance.get();
            return gm && !gm->path.empty() && a && a->remote_settled();
        },
        5))
        << "start-up did not finish";
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    ASSERT_TRUE(MenuManager::instance) << "the main menu did not open";
    step(1, dt);
}

void reminders_fixture::run(double seconds) {
    // Rounded, not truncated, so a quotient just under a whole number does not lose a frame: 3.2 s
    // is 160 frames.
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) step(1, dt);
}

// Tests the condition before each frame, so one that already holds costs no step, and once more
// after the last frame.
bool reminders_fixture::run_until(const std::function<bool()>& pred, double max_seconds) {
    for (double t = 0; t < max_seconds; t += dt) {
        if (pred()) return true;
        step(1, dt);
    }
    return pred();
}

void reminders_fixture::tap(const std::string& path) {
    engine::script_hooks hooks;
    engine::use_scene_targets(hooks, rt());
    std::string error;
    auto point = hooks.object_point(path, &error);
    ASSERT_TRUE(point) << error;
    input->feed_touch_down(0, *point);
    // Press and release go into separate frames, so the UI handles them as two events in order.
    step(1, dt);
    input->feed_touch_up(0, *point);
    step(1, dt);
}

void reminders_fixture::set_clock(const std::string& now) {
    rt().clock().set(at(now));
}

// Returns a pointer into the center's own table, or null if the id is not scheduled. Read it
// before stepping, cancelling or launching again, which may remove the entry.
const engine::notification_entry* reminders_fixture::pending(int id) {
    auto& s = center().scheduled();
    auto it = s.find(id);
    return it == s.end() ? nullptr : &it->second;
}

bool reminders_fixture::has_event(const std::string& name) const {
    // Reads the event names from the data folder again on each call, so events written since the
    // last check are seen.
    auto all = events();
    return std::find(all.begin(), all.end(), name) != all.end();
}

}  // namespace reminders_test
