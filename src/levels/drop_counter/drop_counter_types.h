// Registers the drop-counter level scripts, so level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_drop_counter_types(engine::registry& types);

}  // namespace mindbend
