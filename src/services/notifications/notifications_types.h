// Registers the notification component types, so scenes can name them and set their fields.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_notifications_types(engine::registry& types);

}  // namespace mindbend
