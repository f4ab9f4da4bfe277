// Registers the sound and haptics component types, so scenes can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_sound_types(engine::registry& types);

}  // namespace mindbend
