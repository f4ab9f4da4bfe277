/*
 * Wraps SDL_mixer: open brings up the audio subsystem and the mixer, prepare decodes a clip into a
 * chunk, and start puts that chunk on a free channel whose number the other calls take. A clip
 * must be prepared before it can start. Chunks and channel records are keyed by the clip's
 * address, so a clip has to stay at that address while it is in use here.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/alsa_quiet.h"
#include "engine/audio/audio_clip.h"

namespace engine {

std::unique_ptr<audio_device> audio_device::open(int channels, std::string* why) {
    // Has to come before SDL probes the drivers in the next call, which is when ALSA prints.
    quiet_alsa_diagnostics();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = std::string("no audio driver (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    std::string driver = name ? name : "";
    if (driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (why) *why = "the dummy audio driver plays nothing";
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (why) *why = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<audio_device>(new audio_device(std::move(driver), Mix_AllocateChannels(channels)));
}

audio_device::audio_device(std::string driver, int channels)
    : driver_(std::move(driver)), channel_clip_(static_cast<std::size_t>(std::max(channels, 0)), nullptr) {}

audio_device::~audio_device() {
    // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool audio_device::prepare(const audio_clip& clip, std::string_view bytes, std::string* error) {
    if (chunks_.count(&clip)) return true;
    // The chunk holds decoded sound, so bytes need only last for this call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        if (error) *error = std::string("cannot decode: ") + Mix_GetError();
        return false;
    }
    chunks_[&clip] = chunk;
    return true;
}

int audio_device::volume_of(float gain) {
    // NaN fails this test too and gives silence. Beyond it, 0.5 gives 64 and gains above 1 stop at
    // 128.
    if (!(gain > 0)) return 0;
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

int audio_device::start(const audio_clip& clip, bool loop, float gain) {
    auto it = chunks_.find(&clip);
    if (it == chunks_.end()) return -1;
    // An idle channel gets its level before it starts, so no buffer is mixed at the old one.
    for (std::size_t c = 0; c < channel_clip_.size(); ++c) {
        const int channel = static_cast<int>(c);
        // A paused channel still counts as playing, so its sound is not replaced.
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, volume_of(gain));
        if (Mix_PlayChannel(channel, it->second, loop ? -1 : 0) < 0) return -1;
        channel_clip_[c] = &clip;
        return channel;
    }
    return -1;
}

bool audio_device::owns(int channel, const audio_clip& clip) const {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channel_clip_.size()) return false;
    auto it = chunks_.find(&clip);
    // The record made by start and the chunk the mixer holds must both match; halt clears the
    // record, so a halted channel fails.
    return channel_clip_[static_cast<std::size_t>(channel)] == &clip && it != chunks_.end() &&
           Mix_GetChunk(channel) == it->second;
}

void audio_device::pause(int channel, bool paused) {
    // SDL_mixer reads -1 as all channels, so the failure value of start must not get through.
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void audio_device::halt(int channel) {
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    if (static_cast<std::size_t>(channel) < channel_clip_.size())
        channel_clip_[static_cast<std::size_t>(channel)] = nullptr;
}

void audio_device::set_gain(int channel, float gain) {
    if (channel >= 0) Mix_Volume(channel, volume_of(gain));
}

}  // namespace engine
