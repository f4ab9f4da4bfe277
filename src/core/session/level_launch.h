// Opening a level straight from start-up (the --level flag): the splash scene's managers start as on
// any launch (progress loaded and the launch counted, analytics ready, the remote fetch finished or
// failed), then the gameplay scene opens with that level as the current one.
#pragma once

#include <string>

#include "engine/core/runtime.h"

namespace mindbend {

inline constexpr int splash_scene = 0;
inline constexpr int gameplay_scene = 2;

// Expects the splash scene loaded and not yet stepped; runs frames of `dt` seconds until start-up is
// over, then loads the gameplay scene. False with the reason when start-up cannot finish.
bool open_level_directly(engine::runtime& rt, int level, double dt, std::string* error);

}  // namespace mindbend
