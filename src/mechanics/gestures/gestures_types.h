// Registers the gesture family (DragRotation, DragAndRotateObject, MultiTouchScaler, multipleTouch,
// Move_controller, CheckMobileRotation) with the template fields and operations level templates use.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_gestures_types(engine::registry& types);

}  // namespace mindbend
