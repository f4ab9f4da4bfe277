// Registers the screen-fitting component types, so scenes can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_screen_types(engine::registry& types);

}  // namespace mindbend
