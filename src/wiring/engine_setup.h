// Adds the engine's systems to a runtime in frame order and registers the engine's component types.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/runtime.h"

namespace mindbend {

struct engine_settings {
    bool headless = false;
    bool offline = false;
    bool rasterise = true;         // false: nothing is ever drawn (benchmarks of pure logic)
    std::filesystem::path sounds;  // the synthesised sounds' folder; empty: the build's own
};

void register_engine_types(engine::registry& types);

// Input first (its snapshot opens each frame), physics, UI routing, tweens, audio, the platform, and the
// renderer last. False with the reason when a system cannot start (a missing font).
bool install_engine_systems(engine::runtime& rt, const engine_settings& settings, std::string* error);

}  // namespace mindbend
