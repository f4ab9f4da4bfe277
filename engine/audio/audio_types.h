// Registers the audio module's component types, so templates can name them.
#pragma once

#include "engine/core/registry.h"

namespace engine {

// "audio_source": fields clip, volume, loop, play_on_awake, mute, output_group; operations play, stop,
// pause, resume.
void register_audio_types(registry& types);

}  // namespace engine
