/*
 * Turns a component's play, pause and stop calls into voices of the audio system, keeping only
 * their ids. The system drops a voice when its clip ends without telling the source, so a stored
 * id can be stale and is checked or pruned before it counts. Without an audio system nothing
 * sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

audio_system* audio_source::audio() const {
    audio_system* a = audio_system::of(rt());
    if (!a && !warned_no_audio_) {
        warned_no_audio_ = true;
        rt().log().warn("audio_source on \"" + game_object().path() + "\": the runtime has no audio system");
    }
    return a;
}

void audio_source::prune() {
    audio_system* a = audio_system::of(rt());
    std::erase_if(one_shots_, [&](voice_id id) { return !a || !a->voice_exists(id); });
}

void audio_source::play() {
    audio_system* a = audio();
    if (!a) return;
    if (main_) a->stop_voice(main_);
    // Cleared before the clip check, so play() without a clip still ends the previous sound.
    main_ = 0;
    if (!clip) {
        rt().log().warn("audio_source on \"" + game_object().path() + "\": play without a clip");
        return;
    }
    if (!output_group.empty() && !a->mixer().has_group(output_group) && !warned_group_) {
        warned_group_ = true;
        rt().log().warn("audio_source on \"" + game_object().path() + "\": no mixer group \"" + output_group +
                        "\"");
    }
    // An unknown group only causes a warning; the voice starts anyway. The last argument marks it
    // as the main voice, which follows `loop`.
    main_ = a->start_voice(clip, *this, 1.0f, true);
}

void audio_source::play_one_shot(const audio_clip_ptr& one_shot, float volume_scale) {
    audio_system* a = audio();
    if (!a || !one_shot) return;
    prune();
    if (voice_id id = a->start_voice(one_shot, *this, volume_scale, false)) one_shots_.push_back(id);
}

void audio_source::pause() {
    audio_system* a = audio();
    if (!a) return;
    prune();
    if (main_) a->pause_voice(main_, true);
    for (voice_id id : one_shots_) a->pause_voice(id, true);
}

void audio_source::resume() {
    audio_system* a = audio();
    if (!a) return;
    prune();
    if (main_) a->pause_voice(main_, false);
    for (voice_id id : one_shots_) a->pause_voice(id, false);
}

void audio_source::stop() {
    // Looked up directly, since audio() would log a warning when a source is merely disabled. The
    // ids are dropped either way, so on_destroy after on_disable finds nothing left to stop.
    audio_system* a = audio_system::of(rt());
    if (a) {
        if (main_) a->stop_voice(main_);
        for (voice_id id : one_shots_) a->stop_voice(id);
    }
    main_ = 0;
    one_shots_.clear();
}

bool audio_source::is_playing() const {
    audio_system* a = audio_system::of(rt());
    if (!a) return false;
    auto sounding = [&](voice_id id) { return a->voice_exists(id) && !a->voice_paused(id); };
    return (main_ && sounding(main_)) || std::any_of(one_shots_.begin(), one_shots_.end(), sounding);
}

double audio_source::time() const {
    audio_system* a = audio_system::of(rt());
    return a && main_ ? a->voice_time(main_) : 0.0;
}

void audio_source::on_enable() {
    // Runs at each enabling, so switching a source off and on starts its clip from the beginning.
    if (play_on_awake && clip) play();
}

void audio_source::on_disable() {
    stop();
}

void audio_source::on_destroy() {
    stop();
}

}  // namespace engine
