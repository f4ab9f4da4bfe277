// What the drawing components share: the primary pointer as a flat world point, and whether a press
// went to the UI (a HUD button pressed over a drawing level draws nothing and judges nothing).
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/render/line_renderer.h"

namespace mindbend::drawing {

// The primary pointer through the main camera at depth 0, z flattened to 0; empty without a camera.
std::optional<engine::vec3> pointer_world(engine::runtime& rt);
// The primary pointer's press this frame went to a UI element.
bool press_on_ui(engine::runtime& rt);

// One stroke of the primary pointer drawn into a line: a press off the UI starts it, every held frame adds
// the pointer's point, the release ends it. step() is called once a frame and answers true on the frame
// the stroke ends (time to judge it).
struct stroke_recorder {
    bool drawing = false;
    bool step(engine::runtime& rt, engine::line_renderer& line);
};

}  // namespace mindbend::drawing
