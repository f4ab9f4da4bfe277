// Registers the timed runs and goal movers (the race, levels 43, 74, 83, 155) for templates.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_timed_runs_types(engine::registry& types);

}  // namespace mindbend
