// Registers the gameplay screen's components (GP_UI_Manager, the result panels, startanimation), so the
// gameplay scene and the canvases under "UI/" can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_hud_types(engine::registry& types);

}  // namespace mindbend
