// What the drawing components share: the primary pointer as a flat world point, and whether a press
// went to the UI (a HUD button pressed over a drawing level draws nothing and judges nothing).
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace mindbend::drawing {

// The primary pointer through the main camera at depth 0, z flattened to 0; empty without a camera.
std::optional<engine::vec3> pointer_world(engine::runtime& rt);
// The primary pointer's press this frame went to a UI element.
bool press_on_ui(engine::runtime& rt);

}  // namespace mindbend::drawing
