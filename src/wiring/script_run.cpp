/*
 * Loads the script before changing the runtime, ties its hooks to the scene, the renderer and the
 * game, then adds the player as a system.
 */
#include "src/wiring/script_run.h"

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/script_targets.h"

namespace mindbend {

bool script_run::start(engine::runtime& rt, const std::string& file, std::string* error) {
    auto script = engine::load_script(file, error);
    if (!script) return false;
    engine::script_hooks hooks;
    engine::use_scene_targets(hooks, rt);
    hooks.screenshot = [&rt](const std::string& path, std::string*) {
        engine::render_system::of(rt)->request_screenshot(path);
        return true;
    };
    hooks.expect = [&rt, provider = game_expectations()](engine::expect_kind k) {
        if (!provider) return engine::expect_outcome::fail("this build cannot judge expectations");
        return provider(rt, k);
    };
    auto player =
        std::make_unique<engine::script_player>(*engine::input_system::of(rt), std::move(*script), hooks);
    // The runtime owns the player from here on; player_ only observes it for ended(), failed() and
    // error(), and stays null if loading failed.
    player_ = rt.add_system(std::move(player));
    return true;
}

}  // namespace mindbend
