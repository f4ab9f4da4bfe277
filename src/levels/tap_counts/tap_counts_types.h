// Registers the tap-count and tap-budget scripts (levels 9, 58, 110, 141, 148, 193, the card and the
// stuck pieces) for templates.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_tap_counts_types(engine::registry& types);

}  // namespace mindbend
