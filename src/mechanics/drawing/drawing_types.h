// Registers the drawing family (TouchDrawer, colCheck_LR, DrawingLevel, DrawingLevel3, DrawLine,
// ConnectDots, LineRendererMover) with the template fields and operations level templates use.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_drawing_types(engine::registry& types);

}  // namespace mindbend
