/*
 * Runs the game headless on a copy of its assets and lets menu tests drive it frame by frame.
 * launch builds a new runtime with its systems and loads the splash; open_menu goes on from there,
 * waiting for start-up, applying the wanted progress and loading the menu. Touches are queued on
 * the input system and take effect as frames are stepped, so tests step before they read a result.
 * The asset copy and data folder are kept between launches within a test, while the log starts
 * empty each time.
 */
#include "tests/game/menu/menu_fixture.h"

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
#include "src/services/analytics/Analytics_Manager.h"
#include "src/services/splash/Splash.h"
#include "tests/support/source_paths.h"

namespace menu_test {

namespace fs = std::filesystem;

// Returns a function that fills the save with levels numbered from 1. With unlocked 2 and total 3,
// levels 1 and 2 are open and 3 is locked. The stars function is asked about locked levels too;
// without one, all get 0. Everything is captured by value, so the result can outlive the call.
std::function<void(SaveData&)> progress_of(int unlocked, int total, std::function<int(int)> stars) {
    return [=](SaveData& d) {
        d.totalLvl = total;
        d.totalUnlockLevel = unlocked;
        d.gameLvl_Data.clear();
        for (int n = 1; n <= total; ++n) d.gameLvl_Data.push_back({n <= unlocked, n, stars ? stars(n) : 0});
    };
}

void menu_fixture::launch(launch_options o) {
    // The copy is made once per fixture, so assets that a test has changed stay changed over a
    // second launch.
    if (!assets_copied_) {
        fs::copy(test_support::asset_dir(), assets.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // A fixed memory report keeps the platform's reading independent of the machine the tests
        // run on.
        mindbend::testing::write_text(data.path() / "meminfo",
                                      "MemTotal: 8048856 kB\nMemAvailable: 4000000 kB\n");
        assets_copied_ = true;
    }
    // A new process: the once-per-run flags start cleared.
    MenuManager::sendNotifications = false;
    // Static flags outlive the runtime within one test process, so stopping it would not clear
    // them.
    Splash::IsGameFirstOpen = false;
    stop_runtime();
    fs::path remote;
    if (!o.remote_json.empty()) {
        remote = data.path() / "remote.json";
        mindbend::testing::write_text(remote, o.remote_json);
    }
    log.clear();
    engine::runtime& r = start_runtime({"Scenes/Splash", "Scenes/MainMenu", "Scenes/Gameplay"},
                                       mindbend::testing::immediate(remote));
    // The component types have to be registered before the first scene loads, since scenes name
    // them in their data.
    engine::register_physics_types(r.types());
    engine::register_render_types(r.types());
    engine::register_ui_types(r.types());
    engine::register_audio_types(r.types());
    engine::platform_options p;
    p.headless = true;
    p.offline = o.offline;
    p.meminfo = data.path() / "meminfo";
    // The runtime owns the systems. The pointers kept for input, render and platform are replaced
    // at each launch, so they should not be held across one.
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
    sim_ads::sdk::install(r, {});
    // Loaded last, when all the systems are in place. A failed ASSERT leaves this function but not
    // its caller.
    ASSERT_TRUE(r.load_scene_now(0, &error)) << error;
}

// Progress is written once both managers are ready and before open_menu loads the menu, so the
// menu opens on the changed save.
void menu_fixture::finish_start_up(const launch_options& o) {
    ASSERT_TRUE(run_until(
        [] {
            const General_Manager* gm = General_Manager::Instance.get();
            const Analytics_Manager* a = Analytics_Manager::Instance.get();
            return gm && !gm->path.empty() && a && a->remote_settled();
        },
        5))
        << "start-up did not finish";
    if (o.progress) o.progress(save());
}

void menu_fixture::open_menu(launch_options o) {
    launch(o);
    finish_start_up(o);
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    ASSERT_TRUE(MenuManager::instance) << "the main menu did not open";
    step(1, dt);
}

// Rounds to whole frames, so a time under half a frame steps nothing.
void menu_fixture::run(double seconds) {
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) step(1, dt);
}

// The condition is tested before each step, so one that already holds costs no frame. The last
// test after the loop catches a change made by the final step.
bool menu_fixture::run_until(const std::function<bool()>& pred, double max_seconds) {
    for (double t = 0; t < max_seconds; t += dt) {
        if (pred()) return true;
        step(1, dt);
    }
    return pred();
}

// Press and release go into separate frames so that the router sees both. A path that cannot be
// resolved to a point fails the test, but the caller carries on after the return.
void menu_fixture::tap(const std::string& path) {
    engine::script_hooks hooks;
    engine::use_scene_targets(hooks, rt());
    std::string error;
    auto at = hooks.object_point(path, &error);
    ASSERT_TRUE(at) << error;
    input->feed_touch_down(0, *at);
    step(1, dt);
    input->feed_touch_up(0, *at);
    step(1, dt);
}

engine::object* menu_fixture::find(const std::string& path) {
    return rt().find(path);
}

// An object that does not exist counts as inactive, and so does one under an inactive parent.
bool menu_fixture::active(const std::string& path) {
    engine::object* o = find(path);
    return o && o->active_in_hierarchy();
}

void menu_fixture::screenshot(const fs::path& file) {
    render->request_screenshot(file);
    // The picture is written while the next frame is drawn, so the file is looked for after this
    // step.
    step(1, dt);
    EXPECT_TRUE(fs::exists(file)) << render->screenshot_error();
}

LevelSelection_Manager* menu_fixture::selection() {
    engine::object* canvas = find("LevelSelection_Canvas");
    // Null until the level selection has been created.
    return canvas ? canvas->get_component<LevelSelection_Manager>() : nullptr;
}

bool menu_fixture::has_event(const std::string& name) const {
    return count_event(name) > 0;
}

int menu_fixture::count_event(const std::string& name) const {
    // The list is kept in a local so that begin and end belong to the same container. Names have
    // to match in full.
    auto all = events();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

// Counts the log lines that contain the text anywhere; a line that holds it twice counts once.
int menu_fixture::count_logged(const std::string& part) const {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

}  // namespace menu_test
