/*
 * Builds a headless game over a temporary copy of the assets and drives it frame by frame.
 * open_level has to run before the other helpers that touch the game, since it starts the runtime
 * and sets the input and render pointers; level templates have to be written before it. Time
 * passes through step at a fixed dt, so waits are counted in frames and not in real time. Tests
 * then judge the live objects, or the progress and event files in the data folder.
 */
#include "tests/game/hud/hud_fixture.h"

#include <cmath>

#include "engine/ui/script_targets.h"
#include "src/core/session/level_launch.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/engine_setup.h"
#include "tests/support/source_paths.h"

namespace hud_test {

namespace fs = std::filesystem;

void hud_fixture::open_level(int level, game_options options) {
    // Templates the test wrote before stay in place of the game's own.
    fs::copy(test_support::asset_dir(), assets.path(),
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    // Fixed memory figures, handed to the platform below, keep what it reads from depending on the
    // machine that runs the tests.
    mindbend::testing::write_text(data.path() / "meminfo",
                                  "MemTotal: 8048856 kB\nMemAvailable: 4000000 kB\n");
    fs::path remote;
    // With no JSON the path stays empty, and the registered defaults apply.
    if (!options.remote_json.empty()) {
        remote = data.path() / "remote.json";
        mindbend::testing::write_text(remote, options.remote_json);
    }
    engine::runtime& r = start_runtime({"Scenes/Splash", "Scenes/MainMenu", "Scenes/Gameplay"},
                                       mindbend::testing::immediate(remote));
    mindbend::register_engine_types(r.types());
    std::string error;
    ASSERT_TRUE(mindbend::install_engine_systems(r, {.headless = true, .offline = options.offline}, &error))
        << error;
    engine::platform::of(r)->set_meminfo_path(data.path() / "meminfo");
    input = engine::input_system::of(r);
    render = engine::render_system::of(r);
    sim_ads::sdk::install(r, options.ads);
    ASSERT_TRUE(r.load_scene_now(0, &error)) << error;
    ASSERT_TRUE(mindbend::open_level_directly(r, level, dt, &error)) << error;
    // Runs after the level is opened, because save() needs General_Manager::Instance, but before
    // the first frame.
    if (options.progress) options.progress(save());
    ASSERT_TRUE(GameManager::Instance && GP_UI_Manager::Instance) << "the gameplay scene did not open";
}

void hud_fixture::write_level(int n, const std::string& json) {
    write_asset("Level/" + std::to_string(n), json);
}

void hud_fixture::write_plain_level(int n, const std::vector<std::string>& hints) {
    // Going through JSON escapes quotes in the hints and turns an empty list into [], so the
    // template stays valid.
    nlohmann::json guides = hints;
    write_level(n, R"({"name": "Level_)" + std::to_string(n) + R"(", "components": [
        {"type": "LvlInfo", "level": )" +
                       std::to_string(n) + R"(, "question": "Plain level", "guides": )" + guides.dump() +
                       R"(, "winDialogue": "Won", "LoseDialogue": "Lost"},
        {"type": "BaseStage"}]})");
}

void hud_fixture::run(double seconds) {
    // Rounded, because a division such as 0.6 / 0.02 may land just below a whole number and lose a
    // frame when cut off. 0.5 s gives 25 frames, 0 s none.
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) step(1, dt);
}

bool hud_fixture::run_until(const std::function<bool()>& pred, double max_seconds) {
    // The condition is tested before each frame, so one that already holds costs no time; the last
    // call covers the final frame.
    for (double t = 0; t < max_seconds; t += dt) {
        if (pred()) return true;
        step(1, dt);
    }
    return pred();
}

bool hud_fixture::close_ad(double max_seconds) {
    sim_ads::sdk& sdk = sim_ads::sdk::of(rt());
    if (!run_until([&] { return sdk.close_button_visible(); }, max_seconds)) return false;
    sdk.press_close();
    step(1, dt);
    return true;
}

void hud_fixture::tap(const std::string& path) {
    engine::script_hooks hooks;
    engine::use_scene_targets(hooks, rt());
    std::string error;
    auto at = hooks.object_point(path, &error);
    ASSERT_TRUE(at) << error;
    // Down and up go into separate frames, so the game sees a press and then a release. A path
    // with no screen point fails before any touch is fed.
    input->feed_touch_down(0, *at);
    step(1, dt);
    input->feed_touch_up(0, *at);
    step(1, dt);
}

engine::object* hud_fixture::find(const std::string& path) {
    return rt().find(path);
}

bool hud_fixture::active(const std::string& path) {
    engine::object* o = find(path);
    return o && o->active_in_hierarchy();
}

void hud_fixture::screenshot(const fs::path& file) {
    // The request is served by the next drawn frame, hence the step before the file is looked for.
    render->request_screenshot(file);
    step(1, dt);
    EXPECT_TRUE(fs::exists(file)) << render->screenshot_error();
}

bool hud_fixture::has_event(const std::string& name) const {
    for (auto& e : events())
        if (e == name) return true;
    return false;
}

nlohmann::json hud_fixture::saved() const {
    // The false turns off exceptions: unreadable text gives a discarded value, and the test fails
    // on its comparison.
    return nlohmann::json::parse(mindbend::testing::read_text(data.path() / "SaveData.json"), nullptr, false);
}

}  // namespace hud_test
