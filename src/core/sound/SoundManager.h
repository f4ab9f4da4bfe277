// SoundManager: the one sound manager of the run. It plays the menu and gameplay background tracks on
// `music_Source`, the numbered effects of `sounds` as one-shots on `sfx_Source`, and applies the stored
// "Music" and "SFX" levels (decibels: 0 on, -80 off) to the mixer. The first one created publishes itself
// in `Instance` and survives scene loads; a later copy removes its own object.
//
// Effect numbers: 1 click and right answer, 2 wrong answer and celebration, 3 level failed, 4 reward
// collected, 5 play and level selection.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SoundManager : public engine::component {
public:
    static engine::handle<SoundManager> Instance;
    // The audio system's mixer (it outlives every scene); null when the runtime has no audio.
    engine::audio_mixer* mixer = nullptr;
    engine::handle<engine::audio_source> music_Source;
    engine::handle<engine::audio_source> sfx_Source;
    engine::audio_clip_ptr mainMenuBG;
    engine::audio_clip_ptr gamePlayBG;
    engine::audio_clip_ptr ButtonClick_clip;
    engine::audio_clip_ptr ClickBackBtn;
    engine::audio_clip_ptr PoP_Clip;
    engine::audio_clip_ptr alert_Clip;
    engine::audio_clip_ptr SpinBtn_Clip;
    engine::audio_clip_ptr SpinRotation_Clip;
    std::vector<engine::audio_clip_ptr> sounds;

    // Entry `index` of `sounds`, once, over whatever sfx_Source already plays. An index without a clip
    // plays nothing.
    void PlaySFX(int index);
    void PlayMenuBGMusic();
    void PlayGamePlayuBGMusic();
    // Apply the stored "Music" / "SFX" level to the mixer.
    void MusicButtonPressed();
    void SfxButtonPressed();
    void PlayButtonClickSound();

    void awake() override;
    void start() override;

private:
    void play_track(const engine::audio_clip_ptr& track, const char* which);
    void apply_level(const char* key);

    bool duplicate_ = false;
};
