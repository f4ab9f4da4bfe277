// The template form of audio clips: a resource path loaded (and so checked) through the audio system.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
audio_system* audio_of(const field_context& ctx) {
    return ctx.rt ? audio_system::of(*ctx.rt) : nullptr;
}
}  // namespace

std::string field_codec<audio_clip_ptr>::check(const json& j, const field_context& ctx) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected an audio clip path, got " + json_kind(j);
    audio_system* audio = audio_of(ctx);
    if (!audio) return "cannot load audio clip \"" + j.get<std::string>() + "\": no audio system";
    std::string error;
    return audio->load_clip(j.get<std::string>(), &error) ? "" : error;
}

void field_codec<audio_clip_ptr>::read(const json& j, audio_clip_ptr& v, const field_context& ctx) {
    audio_system* audio = audio_of(ctx);
    v = j.is_string() && audio ? audio->load_clip(j.get<std::string>()) : nullptr;
}

}  // namespace engine
