// Aims the loading canvas at a scene: the canvas fills its bar and then loads that build index.
#pragma once

#include "engine/core/object.h"

namespace mindbend {

// False when the canvas carries no loading behaviour to aim.
bool set_loading_target(engine::object& loading_canvas, int scene);

}  // namespace mindbend
