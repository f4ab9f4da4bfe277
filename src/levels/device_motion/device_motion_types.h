// Registers the device-motion scripts (the shake detector, levels 20, 84, 108, the spirit level) for
// templates.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_device_motion_types(engine::registry& types);

}  // namespace mindbend
