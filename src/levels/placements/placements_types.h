// Registers the placement-flag, switch and merge level scripts, so level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_placements_types(engine::registry& types);

}  // namespace mindbend
