// Registers the rendering components so that templates can name them: camera, sprite_renderer,
// line_renderer, particle_system and animator (and the abstract drawable they derive from).
#pragma once

#include "engine/core/registry.h"

namespace engine {

void register_render_types(registry& types);

}  // namespace engine
