// Registers the moving-object level scripts, so level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_movers_types(engine::registry& types);

}  // namespace mindbend
