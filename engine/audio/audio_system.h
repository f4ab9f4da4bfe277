// The audio system: loads and caches clips, keeps every playing sound (a voice) and mixes them through
// the mixer's groups.
//
// Voices advance with the engine clock: a sound started in a frame has played dt seconds when the next
// frame of dt begins, a one-shot ends once its clip's length has passed, a loop wraps round. With a sound
// card the voices are mirrored onto SDL_mixer channels; without one (no device, SDL's dummy driver, or a
// silent output asked for) the same voices run with nothing audible, so game logic and tests see the
// same plays, pauses, stops and times either way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/handle.h"
#include "engine/core/system.h"

namespace engine {

class audio_device;
class audio_source;
class runtime;

struct audio_options {
    enum class output { automatic, silent };
    output mode = output::automatic;  // automatic: the sound card when there is one
    // Searched after the runtime's asset root, in order (the build's generated sounds).
    std::vector<std::filesystem::path> asset_roots;
    int channels = 32;
};

using voice_id = std::uint64_t;

class audio_system : public system {
public:
    explicit audio_system(runtime& rt, audio_options options = {});
    ~audio_system() override;

    static audio_system* of(runtime& rt);

    bool has_device() const { return device_ != nullptr; }
    audio_mixer& mixer() { return mixer_; }
    const audio_mixer& mixer() const { return mixer_; }

    // A clip by resource path ("Audio/click", with or without ".wav"/".ogg"), looked up under the asset
    // root and then the extra roots; cached. Null with the reason in *error. Only the file's format is
    // read here; the sound card's copy is decoded when the clip first plays.
    audio_clip_ptr load_clip(std::string_view resource_path, std::string* error = nullptr);

    // Voices, played for audio sources. `scale` multiplies the source's volume (one-shots); the main
    // voice of a source follows the source's loop flag, a one-shot never loops.
    voice_id start_voice(const audio_clip_ptr& clip, audio_source& owner, float scale, bool main);
    void stop_voice(voice_id id);
    void pause_voice(voice_id id, bool paused);
    bool voice_exists(voice_id id) const;
    bool voice_paused(voice_id id) const;
    double voice_time(voice_id id) const;  // seconds into its clip; 0 when gone
    // The level the voice plays at now: source volume, mute and the group's gain together.
    float voice_gain(voice_id id) const;
    std::size_t voice_count() const { return voices_.size(); }

    void frame_begin(runtime& rt) override;
    void frame_end(runtime& rt) override;

private:
    struct voice {
        voice_id id = 0;
        audio_clip_ptr clip;
        handle<audio_source> owner;
        float scale = 1;
        bool main = false;
        bool paused = false;
        double position = 0;
        int channel = -1;
        bool device_loops = false;
    };

    voice* find(voice_id id);
    const voice* find(voice_id id) const;
    bool loops(const voice& v) const;
    float gain_of(const voice& v) const;
    void sync_device();
    void release(voice& v);
    // Decodes a clip for the sound card once; false (logged) when its file no longer decodes.
    bool prepare_on_device(const audio_clip& clip);

    runtime& rt_;
    audio_options options_;
    std::unique_ptr<audio_device> device_;
    audio_mixer mixer_;
    std::map<std::string, audio_clip_ptr, std::less<>> clips_;
    std::set<const audio_clip*> undecodable_;  // warned about once, then silent
    std::vector<voice> voices_;
    voice_id next_id_ = 1;
    bool channel_warning_ = false;
};

}  // namespace engine
