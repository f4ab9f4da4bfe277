/*
 * Assembles the engine: one function registers component types, the other creates the systems in a
 * fixed order and hands them to the runtime. Headless and offline settings are passed on to the
 * systems that need them, so the same set is installed in every mode.
 */
#include "src/wiring/engine_setup.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/notification_center.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/controls_overlay.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_types.h"
#include "src/wiring/content_folders.h"

namespace mindbend {

void register_engine_types(engine::registry& types) {
    engine::register_physics_types(types);
    engine::register_render_types(types);
    engine::register_ui_types(types);
    engine::register_audio_types(types);
}

bool install_engine_systems(engine::runtime& rt, const engine_settings& settings, std::string* error) {
    rt.add_system(std::make_unique<engine::input_system>());
    rt.add_system(std::make_unique<engine::physics_world>());
    rt.add_system(std::make_unique<engine::ui_event_router>());
    rt.add_system(std::make_unique<engine::controls_overlay>());
    engine::tween_manager::install(rt);
    // An empty sounds path triggers the content folder search; headless runs get silent output.
    rt.add_system(std::make_unique<engine::audio_system>(
        rt, engine::audio_options{
                .mode = settings.headless ? engine::audio_options::output::silent
                                          : engine::audio_options::output::automatic,
                .asset_roots = {settings.sounds.empty() ? find_content_folders().sounds : settings.sounds}}));
    rt.add_system(std::make_unique<engine::platform>(
        rt, engine::platform_options{.offline = settings.offline, .headless = settings.headless}));
    // Saves under the runtime's data folder, so that must be configured beforehand.
    rt.add_system(std::make_unique<engine::notification_center>(rt, rt.data_folder()));
    engine::render_options render;
    render.rasterise = settings.rasterise;
    // The one step here that reports failure. On null, error is left to the renderer to fill, and
    // the systems added above stay in the runtime, so the caller should give up on it.
    auto renderer = engine::render_system::create(rt, render, error);
    if (!renderer) return false;
    rt.add_system(std::move(renderer));
    return true;
}

}  // namespace mindbend
