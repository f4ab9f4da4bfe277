// Registers BaseStage (fields and the operations level templates bind to), so stages derived from it can
// be registered on top of it.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_stage_types(engine::registry& types);

}  // namespace mindbend
