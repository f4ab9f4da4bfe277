// Registers the daily-reward panel's component with the type registry.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_daily_reward_types(engine::registry& types);

}  // namespace mindbend
