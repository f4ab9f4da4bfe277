// Registers the analytics component types, so scenes can name them and set their fields.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_analytics_types(engine::registry& types);

}  // namespace mindbend
