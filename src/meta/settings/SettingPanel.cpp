/*
 * Runs the settings panel from two cached levels, musicVal and soundVal, which on_enable loads
 * from the preferences and flip writes back. A switch press changes the level, its preference and
 * the buttons first and only then calls SoundManager, so the stored level is already the new one
 * at that point. Whether the active scene is the main menu decides three things: the top bar, the
 * prefix of the switch events, and whether closing also hides the canvas.
 */
#include "src/meta/settings/SettingPanel.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/pref_keys.h"
#include "src/core/sound/SoundManager.h"
#include "src/meta/menu/MenuManager.h"

namespace {

constexpr int main_menu_scene = 1;
constexpr float credit_seconds = 0.25f;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

void show_top_bar(bool visible) {
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Top_Canvas, visible);
}

}  // namespace

bool SettingPanel::in_main_menu() const {
    return rt().active_scene() == main_menu_scene;
}

void SettingPanel::on_enable() {
    if (in_main_menu()) show_top_bar(false);
    if (settingsPopup) mindbend::pop_in(settingsPopup->transform(), overScale);
    engine::preferences& prefs = rt().prefs();
    // Only a missing key is filled in, so a stored -80 survives and a first launch starts with
    // both switches on.
    for (const char* key : {mindbend::pref::Music, mindbend::pref::SFX})
        if (!prefs.has_key(key)) prefs.set_float(key, On);
    musicVal = prefs.get_float(mindbend::pref::Music, On);
    soundVal = prefs.get_float(mindbend::pref::SFX, On);
    SetupUI();
}

void SettingPanel::on_disable() {
    if (in_main_menu()) show_top_bar(true);
}

void SettingPanel::SetupUI() {
    // Exact comparison works because the levels are stored and read back as the constants 0 and
    // -80, not computed. A level such as -20 shows the OFF button.
    set_active(ONMusicBtn, musicVal == On);
    set_active(OFFMusicBtn, musicVal != On);
    set_active(ONSoundBtn, soundVal == On);
    set_active(OFFSoundBtn, soundVal != On);
}

void SettingPanel::flip(const char* key, float& value, const char* on_event, const char* off_event) {
    const std::string prefix = in_main_menu() ? "SE_" : "PP_";
    // At a level of -20 neither branch runs: nothing is stored and no event is sent.
    if (value == On) {
        value = Off;
        rt().prefs().set_float(key, value);
        mindbend::send_event(prefix + on_event);
    } else if (value == Off) {
        value = On;
        rt().prefs().set_float(key, value);
        mindbend::send_event(prefix + off_event);
    }
    SetupUI();
}

void SettingPanel::Music_ButtonPressed() {
    flip(mindbend::pref::Music, musicVal, "Music_ON", "Music_OFF");
    if (SoundManager* sound = SoundManager::Instance.get()) sound->MusicButtonPressed();
}

void SettingPanel::Sfx_ButtonPressed() {
    flip(mindbend::pref::SFX, soundVal, "Sound_ON", "Sound_OFF");
    if (SoundManager* sound = SoundManager::Instance.get()) sound->SfxButtonPressed();
}

void SettingPanel::OpenCredit() {
    ButtonClickSfx();
    if (creditPopup) {
        creditPopup->set_active(true);
        auto* tweens = engine::tween_manager::of(rt());
        engine::transform& t = creditPopup->transform();
        if (tweens) {
            // A tween still running on this transform would compete with the new sequence for its
            // scale.
            tweens->kill_tweens_of(t);
            // The settings pop-up is hidden after 0.25 s, when the credits are at their largest,
            // and the credits settle to normal size by 0.5 s.
            tweens->sequence()
                .append(tweens->scale(t, overScale, credit_seconds).ease(engine::ease::OutSine))
                .append_callback(this, [this] { set_active(settingsPopup, false); })
                .append(tweens->scale(t, 1.0f, credit_seconds).ease(engine::ease::OutBack));
        } else {
            // Without tweens the end state of the sequence is set at once.
            t.local_scale = {1, 1, 1};
            set_active(settingsPopup, false);
        }
    }
    mindbend::send_event("SE_Credit");
}

void SettingPanel::HideCredit() {
    ButtonClickSfx();
    // Shown again before the credits shrink, so that it is already there behind them.
    set_active(settingsPopup, true);
    if (creditPopup)
        mindbend::pop_out(creditPopup->transform(), this, [this] { set_active(creditPopup, false); });
}

void SettingPanel::HideSettingPanel() {
    if (in_main_menu()) {
        show_top_bar(true);
        // No callback is passed, as hiding the canvas is left to the menu.
        if (settingsPopup) mindbend::pop_out(settingsPopup->transform(), this, nullptr);
        return;
    }
    // Elsewhere no panel stack takes the canvas away: it goes once the pop-up has closed, so its backdrop
    // does not keep covering the pause panel.
    const engine::handle<engine::object> canvas(&game_object());
    auto close = [canvas] {
        if (canvas) canvas->set_active(false);
    };
    if (settingsPopup)
        mindbend::pop_out(settingsPopup->transform(), this, close);
    else
        close();
}

void SettingPanel::ButtonClickSfx() {
    mindbend::play_sfx(1);
}
