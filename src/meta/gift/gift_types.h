// Registers the play-time gift's component with the type registry.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_gift_types(engine::registry& types);

}  // namespace mindbend
