// Level templates: any template file, over the real asset folder and the game's types, is refused with
// a message or built and played for a few frames without harm.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/runtime.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/engine_setup.h"
#include "src/wiring/game_types.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    // The real content beside the fuzzed file, so that its prefab and asset references resolve.
    const auto folder = fuzz::scratch_folder("templates");
    const auto assets = folder / "assets";
    fs::create_directories(assets);
    for (auto& e : fs::directory_iterator(MINDBEND_ASSET_DIR))
        if (e.is_directory()) fs::create_directory_symlink(e.path(), assets / e.path().filename());
    fuzz::write(assets / "Fuzz.json", fuzz::text_of(data, size));

    engine::runtime_config cfg;
    cfg.asset_root = assets;
    cfg.data_folder = folder / "data";
    cfg.seed = 1;
    cfg.quiet_log = true;
    cfg.now = engine::parse_iso8601("2026-03-10T09:30:00+01:00");
    engine::runtime rt(cfg);
    mindbend::register_engine_types(rt.types());
    mindbend::register_game_types(rt.types());
    std::string error;
    if (!mindbend::install_engine_systems(rt, {.headless = true, .rasterise = false}, &error))
        fuzz::broken("the engine did not start: " + error);
    mindbend::analytics_settings analytics;
    analytics.fetch_latency = 0;
    mindbend::analytics_service::install(rt, analytics);

    if (!rt.instantiate("Fuzz", nullptr, &error)) {
        if (error.empty()) fuzz::broken("a refused template without a message");
        return 0;
    }
    for (int frame = 0; frame < 3; ++frame) rt.step(0.02);
    return 0;
}
