// Audio sources: the component that plays clips on an object. Its main clip plays with play() (from the
// start, replacing what it played before), loops when `loop` is set and starts by itself when the source
// is enabled if `play_on_awake` is set; play_one_shot() adds overlapping sounds on top. Pause, resume and
// stop act on everything the source plays; disabling or destroying the source stops it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace engine {

class audio_source : public component {
public:
    audio_clip_ptr clip;
    float volume = 1;
    bool loop = false;
    bool play_on_awake = true;
    bool mute = false;
    std::string output_group = "SFX";  // a mixer group ("Music", "SFX"), or "" for none

    void play();
    void play_one_shot(const audio_clip_ptr& one_shot, float volume_scale = 1);
    void pause();
    void resume();
    void stop();
    // Something of this source is sounding (started and not paused or over).
    bool is_playing() const;
    // Seconds into the main clip; 0 when it is not playing.
    double time() const;
    // The main clip's voice in the audio system (0 when it is not playing).
    voice_id voice() const { return main_; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    audio_system* audio() const;
    void prune();

    voice_id main_ = 0;
    std::vector<voice_id> one_shots_;
    mutable bool warned_no_audio_ = false;
    bool warned_group_ = false;
};

}  // namespace engine
