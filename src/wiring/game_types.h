// Registers every component type of the engine and the game, so templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_game_types(engine::registry& types);

}  // namespace mindbend
