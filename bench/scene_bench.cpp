// Whole-game figures: one frame of the shared benchmark scene, one frame of the busiest level, loading
// the largest level. The game runs headless as the app does, with the build's assets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "src/core/session/level_launch.h"
#include "src/services/ads/sim_sdk.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/engine_setup.h"
#include "src/wiring/game_types.h"

namespace {

namespace fs = std::filesystem;

// The build supplies both level numbers as macros.
constexpr int busiest_level = BUSIEST_LEVEL;
constexpr int largest_level = LARGEST_LEVEL;

// Sets up the runtime in order: scene list, type registration, engine systems, then the services.
// A failure in the systems step leaves ok false and the reason in error, so callers test ok before
// using the game.
struct headless_game {
    headless_game()
        : folder(fs::temp_directory_path() / ("mindbend-bench-" + std::to_string(std::random_device{}()))) {
        engine::runtime_config cfg;
        cfg.asset_root = MINDBEND_ASSET_DIR;
        cfg.data_folder = folder;
        cfg.seed = 1;
        cfg.quiet_log = true;
        auto list = engine::read_file(cfg.asset_root / "Scenes/build.json");
        // A missing file becomes "{}", and malformed text gives a discarded value instead of an
        // exception; contains is false for both, which leaves only the bench scene. The last
        // argument allows comments in the JSON.
        const nlohmann::json build = nlohmann::json::parse(list.value_or("{}"), nullptr, false, true);
        if (build.contains("scenes"))
            for (auto& s : build["scenes"]) cfg.scenes.push_back(s.get<std::string>());
        // Appended last, so BM_BenchSceneFrame finds it at scene_count() - 1.
        cfg.scenes.push_back("Scenes/Bench");
        rt = std::make_unique<engine::runtime>(cfg);
        mindbend::register_engine_types(rt->types());
        mindbend::register_game_types(rt->types());
        std::string error;
        ok = mindbend::install_engine_systems(*rt, {.headless = true, .offline = true}, &error);
        if (!ok) {
            this->error = error;
            return;
        }
        mindbend::analytics_settings analytics;
        analytics.fetch_latency = 0;
        mindbend::analytics_service::install(*rt, analytics);
        sim_ads::sdk::install(*rt, {});
    }
    ~headless_game() {
        // The runtime goes first because its data folder is about to be deleted; left to member
        // order it would be destroyed only after this body.
        rt.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Loads scene 0 before each level, so a level opens from the same starting point even when
    // another is already running.
    bool open_level(int n) {
        std::string why;
        if (!rt->load_scene_now(0, &why) || !mindbend::open_level_directly(*rt, n, 0.02, &why)) {
            error = why;
            return false;
        }
        return true;
    }
    fs::path folder;
    std::unique_ptr<engine::runtime> rt;
    bool ok = false;
    std::string error;
};

void BM_BenchSceneFrame(benchmark::State& state) {
    headless_game g;
    if (!g.ok || !g.rt->load_scene_now(g.rt->scene_count() - 1, &g.error)) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    for (int i = 0; i < 100; ++i) g.rt->step(0.02);  // the boxes land
    for (auto _ : state) g.rt->step(0.02);
}
BENCHMARK(BM_BenchSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_BusiestLevelFrame(benchmark::State& state) {
    headless_game g;
    if (!g.ok || !g.open_level(busiest_level)) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    // 100 steps of 0.02 s let two seconds of game time pass before timing.
    for (int i = 0; i < 100; ++i) g.rt->step(0.02);
    for (auto _ : state) g.rt->step(0.02);
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LargestLevelLoad(benchmark::State& state) {
    headless_game g;
    if (!g.ok || !g.open_level(largest_level)) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    // One iteration covers loading scene 0, opening the level and one step. The open above is
    // untimed, so costs that arise only the first time are left out.
    for (auto _ : state) {
        if (!g.open_level(largest_level)) {
            state.SkipWithError(g.error.c_str());
            return;
        }
        g.rt->step(0.02);  // the level's objects start
    }
}
BENCHMARK(BM_LargestLevelLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
