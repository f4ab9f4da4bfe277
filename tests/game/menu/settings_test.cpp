// The settings panel: the music and sound switches (stored, applied to the mixer at once and at the next
// launch, with the menu's or the pause panel's events), the credits pop-up and closing the panel.
#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "src/meta/settings/SettingPanel.h"
#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

// Compares a switch in three places: the pair of buttons on the panel, the stored preference and
// the mixer group. Music and SFX name both the preference and the group, and the levels are in
// decibels: 0 is on, -80 is off.
class Settings : public menu_fixture {
protected:
    void open_settings() {
        tap("Top_Canvas/Safe/Bar/Settings");
        run(0.6);
        ASSERT_TRUE(menu().settings_Canvas);
    }
    // Follows the menu's handle to the settings canvas, so open_settings has to succeed first; in
    // the game scene the last test gets its panel from its own canvas instead.
    SettingPanel& panel() { return *menu().settings_Canvas->get_component<SettingPanel>(); }
    float mixer_db(const char* group) { return engine::audio_system::of(rt())->mixer().group_db(group); }
    // "on" or "off" as the switch shows it; "both" or "none" when its looks disagree.
    static std::string shown(const engine::handle<engine::object>& on,
                             const engine::handle<engine::object>& off) {
        const bool a = on->active_self(), b = off->active_self();
        return a && !b ? "on" : b && !a ? "off" : a ? "both" : "none";
    }
    std::string music_shown() { return shown(panel().ONMusicBtn, panel().OFFMusicBtn); }
    std::string sound_shown() { return shown(panel().ONSoundBtn, panel().OFFSoundBtn); }
};

TEST_F(Settings, FirstOpeningShowsBothSwitchesOnAndStoresThem) {
    open_menu();
    // The keys are removed after the menu has started and before the panel opens. Finding them
    // again below therefore shows that the panel wrote them.
    rt().prefs().delete_key("Music");
    rt().prefs().delete_key("SFX");
    open_settings();
    EXPECT_EQ(music_shown(), "on");
    EXPECT_EQ(sound_shown(), "on");
    EXPECT_TRUE(rt().prefs().has_key("Music"));
    EXPECT_TRUE(rt().prefs().has_key("SFX"));
    // The fallback of -1 keeps a missing key from passing for the stored 0 that means on.
    EXPECT_EQ(rt().prefs().get_float("Music", -1), 0.0f);
    EXPECT_EQ(rt().prefs().get_float("SFX", -1), 0.0f);
    EXPECT_FALSE(menu().Top_Canvas->active_self()) << "the top bar stays over the settings";
}

// The event is named after the button that is tapped, not the state it leads to: the ON button
// shows while music plays, and tapping it turns the music off and sends SE_Music_ON.
struct switch_case {
    const char* name;
    const char* button_on;
    const char* button_off;
    const char* key;
    const char* switched_off_event;
    const char* switched_on_event;
};

TEST_F(Settings, EachSwitchFlipsTheStoredLevelAndTheMixerAtOnce) {
    const std::vector<switch_case> cases{
        {"music", "Setting_Canvas/Panel/Music/ONMusicBtn", "Setting_Canvas/Panel/Music/OFFMusicBtn", "Music",
         "SE_Music_ON", "SE_Music_OFF"},
        {"sound", "Setting_Canvas/Panel/Sound/ONSoundBtn", "Setting_Canvas/Panel/Sound/OFFSoundBtn", "SFX",
         "SE_Sound_ON", "SE_Sound_OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case launches again over the same data folder. This works because a case ends with
        // its switch back on, so the next one finds both ON buttons showing.
        open_menu();
        open_settings();
        if (HasFatalFailure()) return;
        tap(c.button_on);
        EXPECT_EQ(rt().prefs().get_float(c.key), -80.0f);
        EXPECT_EQ(mixer_db(c.key), -80.0f);
        EXPECT_EQ(std::string(c.key) == "Music" ? music_shown() : sound_shown(), "off");
        tap(c.button_off);
        EXPECT_EQ(rt().prefs().get_float(c.key), 0.0f);
        EXPECT_EQ(mixer_db(c.key), 0.0f);
        EXPECT_EQ(std::string(c.key) == "Music" ? music_shown() : sound_shown(), "on");
        const auto all = events();
        auto first = std::find(all.begin(), all.end(), c.switched_off_event);
        ASSERT_NE(first, all.end());
        // The search starts at the first event rather than at the beginning, so it also proves the
        // order: switched off, then on.
        EXPECT_NE(std::find(first, all.end(), c.switched_on_event), all.end());
    }
}

TEST_F(Settings, AStoredLevelOtherThanOnOrOffShowsOffAndStays) {
    open_menu();
    // -20 is neither the on level nor the off level. The panel shows it as off, and pressing the
    // switch neither replaces the value nor sends an event, but the mixer still receives -20.
    rt().prefs().set_float("Music", -20);
    open_settings();
    EXPECT_EQ(music_shown(), "off");
    panel().Music_ButtonPressed();
    EXPECT_EQ(rt().prefs().get_float("Music"), -20.0f);
    EXPECT_EQ(music_shown(), "off");
    EXPECT_EQ(mixer_db("Music"), -20.0f) << "the sound manager applies the stored level";
    EXPECT_FALSE(has_event("SE_Music_ON"));
    EXPECT_FALSE(has_event("SE_Music_OFF"));
}

TEST_F(Settings, MusicSwitchedOffStaysOffAtTheNextLaunch) {
    open_menu();
    open_settings();
    tap("Setting_Canvas/Panel/Music/ONMusicBtn");
    ASSERT_EQ(mixer_db("Music"), -80.0f);

    open_menu();
    // The mixer is read before the settings are opened in the new launch, so the level comes from
    // start-up and not from the panel.
    EXPECT_EQ(mixer_db("Music"), -80.0f) << "the sound manager applies the stored level at start";
    EXPECT_EQ(mixer_db("SFX"), 0.0f);
    open_settings();
    EXPECT_EQ(music_shown(), "off");
    EXPECT_EQ(sound_shown(), "on");
}

TEST_F(Settings, CreditsOpenOverTheSettingsAndCloseBackToThem) {
    open_menu();
    open_settings();
    tap("Setting_Canvas/Panel/Credits");
    EXPECT_TRUE(panel().creditPopup->active_self());
    EXPECT_TRUE(has_event("SE_Credit"));
    // The settings stay behind the credits while these grow and are hidden at the end, hence the
    // wait. Closing goes the other way round: the settings return at once and the credits
    // disappear a little later.
    run(0.6);
    EXPECT_FALSE(panel().settingsPopup->active_self()) << "the settings hide once the credits have grown";
    EXPECT_FLOAT_EQ(panel().creditPopup->transform().local_scale.x, 1.0f);

    tap("Setting_Canvas/Credits/Visit");
    EXPECT_EQ(platform->last_url(), "https://mindbend.example/credits");

    tap("Setting_Canvas/Credits/Close");
    EXPECT_TRUE(panel().settingsPopup->active_self());
    run(0.4);
    EXPECT_FALSE(panel().creditPopup->active_self());
}

TEST_F(Settings, CloseShrinksThePanelAndItsBackTakesItOffTheStack) {
    open_menu();
    open_settings();
    // Two entries, the menu and the settings, are the starting point for the count of 1 below.
    // Close brings back the top bar immediately, but the canvas is hidden and taken off the stack
    // after the shrink, within the 0.7 seconds.
    ASSERT_EQ(menu().temp.size(), 2u);
    tap("Setting_Canvas/Panel/Close");
    EXPECT_TRUE(menu().Top_Canvas->active_self());
    EXPECT_TRUE(menu().settings_Canvas->active_self()) << "the canvas stays until Back";
    run(0.7);
    EXPECT_EQ(menu().temp.size(), 1u);
    EXPECT_FALSE(menu().settings_Canvas->active_self());
    EXPECT_TRUE(menu().Top_Canvas->active_self());
}

TEST_F(Settings, InAGameTheSwitchesSendThePausePanelsEvents) {
    open_menu();
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(2, &error)) << error;
    step(1, dt);
    // The panel is created straight from its prefab because the game scene is loaded here without
    // the menu that would open it.
    engine::object* canvas = rt().instantiate("UI/Setting_Canvas", nullptr, &error);
    ASSERT_NE(canvas, nullptr) << error;
    run(0.6);
    auto* p = canvas->get_component<SettingPanel>();
    // One press takes the music from 0 to -80, which the mixer check at the end relies on. Two
    // presses switch the sound off and on again, so both of its events are sent.
    p->Music_ButtonPressed();
    p->Sfx_ButtonPressed();
    p->Sfx_ButtonPressed();
    EXPECT_TRUE(has_event("PP_Music_ON"));
    EXPECT_TRUE(has_event("PP_Sound_ON"));
    EXPECT_TRUE(has_event("PP_Sound_OFF"));
    // The same button code runs in both scenes, so the absence of the menu's event name shows that
    // the choice follows the scene and that the two names are not both sent.
    EXPECT_FALSE(has_event("SE_Music_ON"));
    EXPECT_EQ(mixer_db("Music"), -80.0f);
}

}  // namespace
}  // namespace menu_test
