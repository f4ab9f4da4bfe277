// Where an input script's targets are on screen: an object path names a UI element (the centre of its
// rectangle) or a world object (its position through the main camera); "w:X,Y" goes through the main
// camera too. A target that is missing, inactive or off screen is an error naming it.
#pragma once

#include "engine/input/script_player.h"

namespace engine {

class runtime;

// Sets the object_point and world_point hooks (the app sets screenshot and expect).
void use_scene_targets(script_hooks& hooks, runtime& rt);

}  // namespace engine
