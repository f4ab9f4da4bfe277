// Registers the level-session component types, so scenes and level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_session_types(engine::registry& types);

}  // namespace mindbend
