// Registers the components that level templates of every family share (TweenAnimation, TouchEvents).
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_level_common_types(engine::registry& types);

}  // namespace mindbend
