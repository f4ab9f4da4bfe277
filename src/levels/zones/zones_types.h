// Registers the zone and hold-counter level scripts, so level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_zones_types(engine::registry& types);

}  // namespace mindbend
