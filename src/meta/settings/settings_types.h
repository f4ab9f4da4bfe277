// Registers the settings panel's component type.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_settings_types(engine::registry& types);

}  // namespace mindbend
