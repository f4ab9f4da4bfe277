/*
 * Ties the name "audio_source" to its class through member pointers, so fields can be set and
 * operations called by name. The operations listed take no arguments; play_one_shot, which needs a
 * clip, stays code-only.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace engine {

void register_audio_types(registry& types) {
    types.add<audio_source>("audio_source")
        .field("clip", &audio_source::clip)
        .field("volume", &audio_source::volume)
        .field("loop", &audio_source::loop)
        .field("play_on_awake", &audio_source::play_on_awake)
        .field("mute", &audio_source::mute)
        .field("output_group", &audio_source::output_group)
        .op("play", &audio_source::play)
        .op("stop", &audio_source::stop)
        .op("pause", &audio_source::pause)
        .op("resume", &audio_source::resume);
}

}  // namespace engine
