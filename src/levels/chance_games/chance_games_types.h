// Registers the chance and target game scripts (bunny holes, dice, shooting gallery, cups,
// rock-paper-scissors), so level templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_chance_games_types(engine::registry& types);

}  // namespace mindbend
