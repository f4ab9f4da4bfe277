// SettingPanel: the settings panel of the main menu and the gameplay scene. Two switches turn music and
// sound effects on and off for good (stored as mixer levels "Music" and "SFX", 0 dB on, -80 dB off, and
// applied by the sound manager at once and at the next launch), and a credits pop-up opens over it. In
// the main menu the menu's top bar is hidden while the panel shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class SettingPanel : public engine::component {
public:
    static constexpr float On = 0.0f;
    static constexpr float Off = -80.0f;

    engine::handle<engine::object> ONSoundBtn;
    engine::handle<engine::object> OFFSoundBtn;
    engine::handle<engine::object> ONMusicBtn;
    engine::handle<engine::object> OFFMusicBtn;
    engine::handle<engine::object> settingsPopup;
    engine::handle<engine::object> creditPopup;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    float musicVal = 0;
    float soundVal = 0;

    void Music_ButtonPressed();
    void Sfx_ButtonPressed();
    void OpenCredit();
    void HideCredit();
    void HideSettingPanel();
    void ButtonClickSfx();
    void SetupUI();

    void on_enable() override;
    // Leaving by Back without the close button gives the menu's top bar back all the same.
    void on_disable() override;

private:
    // Flips one switch between on and off; any other stored level stays as it is.
    void flip(const char* key, float& value, const char* on_event, const char* off_event);
    bool in_main_menu() const;
};
