// Audio clips: a sound file (WAV or Ogg Vorbis/Opus) loaded by resource path ("Audio/click") and shared
// by every source that plays it. The audio system loads and caches them; templates name them by path and
// a missing or damaged file is a template error.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

class audio_clip {
public:
    // What a sound file holds, read from its header and stream without an audio device.
    struct format {
        double length = 0;  // seconds
        int frequency = 0;  // samples per second
        int channels = 0;
    };

    audio_clip(std::string name, std::filesystem::path file, format f)
        : name_(std::move(name)), file_(std::move(file)), format_(f) {}

    const std::string& name() const { return name_; }  // the resource path it was loaded by
    const std::filesystem::path& file() const { return file_; }
    double length() const { return format_.length; }
    int frequency() const { return format_.frequency; }
    int channels() const { return format_.channels; }

private:
    std::string name_;
    std::filesystem::path file_;
    format format_;
};

using audio_clip_ptr = std::shared_ptr<const audio_clip>;

// Reads the format of WAV or Ogg file content; nullopt with the reason in *error for anything else or a
// damaged file.
std::optional<audio_clip::format> probe_audio(std::string_view bytes, std::string* error);

// A clip field in a template: a resource path, or null for none. Checking loads the clip through the
// runtime's audio system, so a missing or damaged file fails the template.
template <>
struct field_codec<audio_clip_ptr> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, audio_clip_ptr& v, const field_context& ctx);
};

}  // namespace engine
