#include "src/wiring/game_app.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/render/render_system.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "src/core/session/level_launch.h"
#include "src/services/ads/sim_sdk.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/content_folders.h"
#include "src/wiring/engine_setup.h"
#include "src/wiring/frame_clock.h"
#include "src/wiring/game_types.h"
#include "src/wiring/script_run.h"

namespace mindbend {

namespace {

bool read_scene_list(const std::filesystem::path& assets, std::vector<std::string>& scenes,
                     std::string& error) {
    auto text = engine::read_file(assets / "Scenes/build.json", &error);
    if (!text) return false;
    auto parsed = engine::parse_json_text(*text, &error, /*allow_comments=*/true);
    if (!parsed) {
        error = (assets / "Scenes/build.json").string() + ": " + error;
        return false;
    }
    nlohmann::json& j = *parsed;
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = (assets / "Scenes/build.json").string() + ": expected {\"scenes\": [resource paths]}";
        return false;
    }
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) {
            error = "Scenes/build.json: scene entries are resource paths";
            return false;
        }
        scenes.push_back(s.get<std::string>());
    }
    return true;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "mindbend: %s\n", why.c_str());
    return 1;
}

// Everything the frames use, from start-up to the last frame. It lives on the heap and is owned by the
// frame loop: in the browser the frames run after run_game has returned.
struct game_run {
    game_run(const options& o, engine::runtime_config cfg) : opts(o), rt(std::move(cfg)) {}

    const options opts;
    engine::runtime rt;
    std::unique_ptr<engine::window> win;
    std::unique_ptr<engine::desktop_input> desktop;
    script_run script;
    frame_clock clock{std::nullopt};
    bool measured = false;
    std::chrono::steady_clock::time_point loop_start{};
    long frames_run = 0;
    int status = 0;
    long frame = 0;

    bool step_frame() {
        if (rt.quit_requested()) return false;
        bool last = (opts.frames && frame + 1 >= *opts.frames) || script.ended();
        if (last && !opts.screenshot.empty())
            engine::render_system::of(rt)->request_screenshot(opts.screenshot);
        if (win) win->pump_events();
        rt.step(clock.next());
        if (win) win->present();
        ++frames_run;
        if (!rt.scene_error().empty()) {
            status = fail(rt.scene_error());
            return false;
        }
        // A screenshot that could not be written (--screenshot or a script's) fails the run.
        if (const std::string& why = engine::render_system::of(rt)->screenshot_error(); !why.empty()) {
            status = fail("screenshot: " + why);
            return false;
        }
        ++frame;
        return !last;
    }

    int finish() {
        if (status != 0) return status;
        if (measured) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - loop_start;
            std::printf("frames %ld seconds %.4f\n", frames_run, spent.count());
        }
        rt.shutdown();
        if (script.failed()) return fail(script.error());
        return 0;
    }
};

}  // namespace

int run_game(const options& opts) {
    engine::runtime_config cfg;
    const content_folders content = find_content_folders();
    cfg.asset_root = opts.asset_dir.empty() ? content.assets : std::filesystem::path(opts.asset_dir);
    cfg.data_folder =
        opts.data_dir.empty() ? engine::default_data_folder() : std::filesystem::path(opts.data_dir);
    cfg.seed = opts.seed;
    cfg.quiet_log = !opts.verbose;
    if (!opts.now.empty()) {
        auto t = engine::parse_iso8601(opts.now);
        if (!t) return fail("--now: not an ISO 8601 date and time (offset within ±14:00): " + opts.now);
        // The clock runs on from here and every stored time must stay four-digit-year text.
        const auto year =
            int(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(t->utc)).year());
        if (year < 1 || year > 9998) return fail("--now: the year must be within 1..9998: " + opts.now);
        cfg.now = *t;
    }
    std::string error;
    if (!read_scene_list(cfg.asset_root, cfg.scenes, error)) return fail(error);
    // --scene opens one more scene (a demo, a tool's view) in place of the splash.
    int first_scene = 0;
    if (!opts.scene.empty()) {
        cfg.scenes.push_back(opts.scene);
        first_scene = static_cast<int>(cfg.scenes.size()) - 1;
    }

    auto run = std::make_shared<game_run>(opts, cfg);
    engine::runtime& rt = run->rt;
    // Developer lines go to the data folder's log; to the console as well only with --verbose.
    if (!rt.log().set_file(cfg.data_folder / "mindbend.log", &error)) {
        std::fprintf(stderr, "mindbend: %s; log lines go to the console\n", error.c_str());
        rt.log().set_quiet(false);
    }
    try {
        register_engine_types(rt.types());
        register_game_types(rt.types());
    } catch (const std::exception& e) {
        return fail(std::string("type registration: ") + e.what());
    }
    if (!install_engine_systems(
            rt, {.headless = opts.headless, .offline = opts.offline, .sounds = content.sounds}, &error))
        return fail(error);

    if (!opts.headless) {
        run->win = engine::window::open(
            rt, {.vsync = !opts.no_vsync, .icon = (cfg.asset_root / "Icons" / "mindbend.svg").string()},
            &error);
        if (!run->win)
            return fail("cannot open the window: " + error + " (use --headless without a display)");
        run->desktop = std::make_unique<engine::desktop_input>(*engine::input_system::of(rt));
        run->desktop->set_window_scale(run->win->pixel_scale());
        // The handler lives in the window, which the run owns.
        run->win->set_event_handler(
            [r = run.get()](const SDL_Event& e) { r->desktop->handle(e, r->rt.screen()); });
        engine::render_system::of(rt)->attach_window(run->win->renderer());
    }

    analytics_settings analytics;
    analytics.remote_config_file = opts.remote_config;
    analytics.offline = opts.offline;
    analytics_service::install(rt, analytics);
    sim_ads::settings ads;
    if (!opts.ad_config.empty()) {
        auto loaded = sim_ads::load_settings(opts.ad_config, &error);
        if (!loaded) return fail("--ad-config: " + error);
        ads = *loaded;
    }
    sim_ads::sdk::install(rt, ads);

    if (!rt.load_scene_now(first_scene, &error)) return fail(error);
    const double fixed_dt = opts.fixed_dt.value_or(1.0 / 60.0);
    if (opts.level) {
        if (!level_flag_usable(rt, *opts.level, &error)) return fail("--level: " + error);
        // The wait for start-up counts against --frames; a run that ends there is a normal end.
        if (!wait_for_start_up(rt, fixed_dt, opts.frames, &run->frame, &error)) {
            if (!error.empty()) return fail("--level: " + error);
            rt.shutdown();
            return 0;
        }
        if (!open_level_directly(rt, *opts.level, fixed_dt, &error)) return fail("--level: " + error);
    }

    // The script starts with the scene the player sees first (the level, with --level).
    if (!opts.script.empty() && !run->script.start(rt, opts.script, &error)) return fail(error);

    // A scene run for a set number of frames is a measurement: fixed 0.02 s steps unless told otherwise.
    run->measured = !opts.scene.empty() && opts.frames;
    run->clock = frame_clock(run->measured && !opts.fixed_dt ? std::optional<double>(0.02) : opts.fixed_dt);
    run->loop_start = std::chrono::steady_clock::now();
    return engine::run_frame_loop([run] { return run->step_frame(); }, [run] { return run->finish(); });
}

}  // namespace mindbend
