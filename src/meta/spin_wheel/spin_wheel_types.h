// Registers the spin wheel's component with the type registry.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_spin_wheel_types(engine::registry& types);

}  // namespace mindbend
