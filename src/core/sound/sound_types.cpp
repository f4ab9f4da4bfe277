/*
 * Binds string names to the members of the two sound components: a field ties a name to a data
 * member, an op ties one to a method. The names are separate from the C++ identifiers, so renaming
 * a member leaves the registered string as it was.
 */
#include "src/core/sound/sound_types.h"

#include "src/core/sound/Click_Particle.h"
#include "src/core/sound/SoundManager.h"

namespace mindbend {

void register_sound_types(engine::registry& types) {
    // The mixer pointer is not bound, because awake fetches it from the audio system.
    types.add<SoundManager>("SoundManager")
        .field("music_Source", &SoundManager::music_Source)
        .field("sfx_Source", &SoundManager::sfx_Source)
        .field("mainMenuBG", &SoundManager::mainMenuBG)
        .field("gamePlayBG", &SoundManager::gamePlayBG)
        .field("ButtonClick_clip", &SoundManager::ButtonClick_clip)
        .field("ClickBackBtn", &SoundManager::ClickBackBtn)
        .field("PoP_Clip", &SoundManager::PoP_Clip)
        .field("alert_Clip", &SoundManager::alert_Clip)
        .field("SpinBtn_Clip", &SoundManager::SpinBtn_Clip)
        .field("SpinRotation_Clip", &SoundManager::SpinRotation_Clip)
        .field("sounds", &SoundManager::sounds)
        .op("PlaySFX", &SoundManager::PlaySFX)
        .op("PlayMenuBGMusic", &SoundManager::PlayMenuBGMusic)
        .op("PlayGamePlayuBGMusic", &SoundManager::PlayGamePlayuBGMusic)
        .op("MusicButtonPressed", &SoundManager::MusicButtonPressed)
        .op("SfxButtonPressed", &SoundManager::SfxButtonPressed)
        .op("PlayButtonClickSound", &SoundManager::PlayButtonClickSound);

    // Only data is bound here; PlayClickParticles has no op and is called from C++.
    types.add<Click_Particle>("Click_Particle")
        .field("clickParticles", &Click_Particle::clickParticles)
        .field("pos", &Click_Particle::pos);
}

}  // namespace mindbend
