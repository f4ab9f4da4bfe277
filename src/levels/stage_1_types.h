// Registers Stage_1, so level templates can name it.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_stage_1_types(engine::registry& types);

}  // namespace mindbend
