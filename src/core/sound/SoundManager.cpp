/*
 * Routes play requests to two audio sources and stored levels to the mixer. awake claims Instance,
 * fills in missing levels and fetches the mixer; start then begins the menu track and applies both
 * levels, so it depends on awake having run. Sources are looked up at each call: without one an
 * effect is silent, while a music request logs a warning.
 */
#include "src/core/sound/SoundManager.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "src/core/save/pref_keys.h"

engine::handle<SoundManager> SoundManager::Instance;

void SoundManager::awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        rt().destroy(&game_object());
    } else {
        Instance = this;
        rt().dont_destroy_on_load(&game_object());
    }
    // Only an absent key is given 0 dB, so a stored -80 from an earlier run stays as it is.
    engine::preferences& prefs = rt().prefs();
    for (const char* key : {mindbend::pref::Music, mindbend::pref::SFX})
        if (!prefs.has_key(key)) prefs.set_float(key, 0.0f);
    if (engine::audio_system* audio = engine::audio_system::of(rt())) mixer = &audio->mixer();
}

void SoundManager::start() {
    if (duplicate_) return;
    PlayMenuBGMusic();
    MusicButtonPressed();
    SfxButtonPressed();
}

void SoundManager::PlaySFX(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= sounds.size()) {
        rt().log().warn("SoundManager: no sound effect " + std::to_string(index) + " (there are " +
                        std::to_string(sounds.size()) + ")");
        return;
    }
    if (auto* source = sfx_Source.get()) source->play_one_shot(sounds[static_cast<std::size_t>(index)]);
}

void SoundManager::PlayMenuBGMusic() {
    play_track(mainMenuBG, "menu");
}

void SoundManager::PlayGamePlayuBGMusic() {
    play_track(gamePlayBG, "gameplay");
}

void SoundManager::play_track(const engine::audio_clip_ptr& track, const char* which) {
    engine::audio_source* source = music_Source.get();
    if (!source) {
        rt().log().warn(std::string("SoundManager: no music source for the ") + which + " track");
        return;
    }
    // Both tracks share this one source, so the newly requested track takes the place of the
    // other.
    source->clip = track;
    source->play();
}

void SoundManager::MusicButtonPressed() {
    apply_level(mindbend::pref::Music);
}

void SoundManager::SfxButtonPressed() {
    apply_level(mindbend::pref::SFX);
}

// The key serves twice, as the preference name and as the mixer group name, so the two must stay
// spelled alike.
void SoundManager::apply_level(const char* key) {
    if (!mixer) return;
    const float db = rt().prefs().get_float(key, 0.0f);
    if (!mixer->set_group_db(key, db))
        rt().log().warn(std::string("SoundManager: the mixer has no \"") + key + "\" level to set");
}

void SoundManager::PlayButtonClickSound() {
    if (auto* source = sfx_Source.get()) source->play_one_shot(ButtonClick_clip);
}
