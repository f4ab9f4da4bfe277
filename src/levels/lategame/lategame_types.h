// Registers the late-game judges (TurnStage) for templates.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_lategame_types(engine::registry& types);

}  // namespace mindbend
