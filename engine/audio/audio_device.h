// The sound card side of the audio system, over SDL_mixer: opens the device, turns clips into mixer
// chunks and plays them on mixer channels. The audio system keeps the state of every sound itself and
// only mirrors it here, so without a device everything but the sound behaves the same.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class audio_clip;

class audio_device {
public:
    // Opens the default device; null with the reason in *why when there is none (or only SDL's dummy
    // driver, which plays nothing).
    static std::unique_ptr<audio_device> open(int channels, std::string* why);
    ~audio_device();
    audio_device(const audio_device&) = delete;
    audio_device& operator=(const audio_device&) = delete;

    const std::string& driver() const { return driver_; }

    // Decodes a clip's file content for playback; false with the mixer's reason.
    bool prepare(const audio_clip& clip, std::string_view bytes, std::string* error);
    bool prepared(const audio_clip& clip) const { return chunks_.count(&clip) != 0; }

    // Starts a prepared clip; the channel, or -1 when every channel is busy.
    int start(const audio_clip& clip, bool loop, float gain);
    void pause(int channel, bool paused);
    void halt(int channel);
    void set_gain(int channel, float gain);
    // The channel still plays the sound it was given by start (and not another one since).
    bool owns(int channel, const audio_clip& clip) const;

    // Mixer volume (0..128) for a linear gain.
    static int volume_of(float gain);

private:
    audio_device(std::string driver, int channels);

    std::string driver_;
    std::unordered_map<const audio_clip*, Mix_Chunk*> chunks_;
    std::vector<const audio_clip*> channel_clip_;
};

}  // namespace engine
