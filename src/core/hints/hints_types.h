// Registers the hint panel's controller, so the hint canvas template can name it.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_hints_types(engine::registry& types);

}  // namespace mindbend
