// Registers the timed tap-stage scripts (levels 66, 111, 162, 164, 182) for templates.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_tap_stages_types(engine::registry& types);

}  // namespace mindbend
