// Registers the coin shop's components with the type registry.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_shop_types(engine::registry& types);

}  // namespace mindbend
