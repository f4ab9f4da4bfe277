// Registers the level selection's component type, so the panel's canvas can name it.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_level_selection_types(engine::registry& types);

}  // namespace mindbend
