/*
 * Runs the game from the options to an exit code. run_game fills a runtime_config, reads the scene
 * list, registers the component types, loads scene 0 and then steps the runtime frame by frame.
 * The order matters: the runtime is built from the finished config, and the types have to be
 * registered before a scene that names them is loaded. Failures handled here go through fail,
 * which prints the reason and gives exit code 1.
 */
#include "src/app/game_app.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "src/app/game_types.h"

#ifndef MINDBEND_ASSET_DIR
#define MINDBEND_ASSET_DIR "assets"
#endif

namespace mindbend {

namespace {

bool read_scene_list(const std::filesystem::path& assets, std::vector<std::string>& scenes, std::string& error) {
    auto text = engine::read_file(assets / "Scenes/build.json", &error);
    if (!text) return false;
    // With these arguments the parser allows comments in the file and returns a discarded value on
    // bad JSON instead of throwing.
    auto j = nlohmann::json::parse(*text, nullptr, false, true);
    if (j.is_discarded() || !j.contains("scenes") || !j["scenes"].is_array()) {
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

}  // namespace

int run_game(const options& opts) {
    engine::runtime_config cfg;
    cfg.asset_root = std::filesystem::path(opts.asset_dir.empty() ? MINDBEND_ASSET_DIR : opts.asset_dir);
    cfg.data_folder = opts.data_dir.empty() ? engine::default_data_folder() : std::filesystem::path(opts.data_dir);
    cfg.seed = opts.seed;
    if (!opts.now.empty()) {
        auto t = engine::parse_iso8601(opts.now);
        if (!t) return fail("--now: not an ISO 8601 date and time: " + opts.now);
        cfg.now = *t;
    }
    std::string error;
    if (!read_scene_list(cfg.asset_root, cfg.scenes, error)) return fail(error);

    engine::runtime rt(cfg);
    try {
        register_game_types(rt.types());
    } catch (const std::exception& e) {
        return fail(std::string("type registration: ") + e.what());
    }
    if (!rt.load_scene_now(0, &error)) return fail(error);

    // Each step gets this same length, whatever time really passed. With --frames 0 the loop body
    // does not run and shutdown follows at once.
    const double dt = opts.fixed_dt.value_or(1.0 / 60.0);
    for (long frame = 0; !rt.quit_requested() && (!opts.frames || frame < *opts.frames); ++frame) {
        rt.step(dt);
        if (!rt.scene_error().empty()) return fail(rt.scene_error());
    }
    rt.shutdown();
    return 0;
}

}  // namespace mindbend
