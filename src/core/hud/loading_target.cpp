/*
 * Searches the canvas and its children for the loader and only stores the index; no loading starts
 * here.
 */
#include "src/core/hud/loading_target.h"

#include "src/meta/menu/LoadScene.h"

namespace mindbend {

bool set_loading_target(engine::object& loading_canvas, int scene) {
    auto* loader = loading_canvas.get_component_in_children<::LoadScene>(true);
    if (!loader) return false;
    loader->sceneIndex = scene;
    return true;
}

}  // namespace mindbend
