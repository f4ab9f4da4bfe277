// Registers the splash scene's controller type.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_splash_types(engine::registry& types);

}  // namespace mindbend
