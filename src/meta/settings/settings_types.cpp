/*
 * Makes the settings panel known to the registry, with its object handles, its pop-in scale and
 * its button handlers under text names.
 */
#include "src/meta/settings/settings_types.h"

#include "src/meta/settings/SettingPanel.h"

namespace mindbend {

void register_settings_types(engine::registry& types) {
    // musicVal and soundVal are left out: on_enable reloads both from the preferences, so a value
    // set earlier would not last. The private flip is reached through the two switch operations.
    types.add<SettingPanel>("SettingPanel")
        .field("ONSoundBtn", &SettingPanel::ONSoundBtn)
        .field("OFFSoundBtn", &SettingPanel::OFFSoundBtn)
        .field("ONMusicBtn", &SettingPanel::ONMusicBtn)
        .field("OFFMusicBtn", &SettingPanel::OFFMusicBtn)
        .field("settingsPopup", &SettingPanel::settingsPopup)
        .field("creditPopup", &SettingPanel::creditPopup)
        .field("overScale", &SettingPanel::overScale)
        .op("Music_ButtonPressed", &SettingPanel::Music_ButtonPressed)
        .op("Sfx_ButtonPressed", &SettingPanel::Sfx_ButtonPressed)
        .op("OpenCredit", &SettingPanel::OpenCredit)
        .op("HideCredit", &SettingPanel::HideCredit)
        .op("HideSettingPanel", &SettingPanel::HideSettingPanel)
        .op("ButtonClickSfx", &SettingPanel::ButtonClickSfx)
        .op("SetupUI", &SettingPanel::SetupUI);
}

}  // namespace mindbend
