// Registers the progress component types, so scenes can name them and hold the initial record.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_save_types(engine::registry& types);

}  // namespace mindbend
