// Registers the one-shot reveal level scripts, so level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_reveals_types(engine::registry& types);

}  // namespace mindbend
