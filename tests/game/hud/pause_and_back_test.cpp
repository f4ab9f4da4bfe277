// The pause panel's settings and the desktop's Esc in gameplay: the settings panel opens over the pause
// panel, its switches send the pause panel's events, and closing it gives the pause panel back; Esc closes
// the topmost open panel, or pauses a level in play; a restart's event goes straight to the service.
#include "engine/ui/ui_text.h"
#include "src/meta/settings/SettingPanel.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

class pause_and_back : public hud_fixture {
protected:
    void open() {
        write_plain_level(1, {"a", "b", "c"});
        open_level(1, {.remote_json = R"({"Level_Pause": 0})"});  // no ad breaks over the pause panel
        run(0.5);
    }
    void esc() {
        input->feed_back();
        run(0.6);
    }
};

TEST_F(pause_and_back, the_settings_open_over_the_pause_panel_with_its_events) {
    open();
    tap("Top_Canvas/Safe/Bar/Pause");
    run(0.6);
    tap("Paused_Canvas/Panel/Settings");
    run(0.6);
    ASSERT_TRUE(active("Setting_Canvas"));
    const struct {
        const char* button;
        const char* event;
    } presses[] = {
        {"Setting_Canvas/Panel/Music/ONMusicBtn", "PP_Music_ON"},
        {"Setting_Canvas/Panel/Music/OFFMusicBtn", "PP_Music_OFF"},
        {"Setting_Canvas/Panel/Sound/ONSoundBtn", "PP_Sound_ON"},
        {"Setting_Canvas/Panel/Sound/OFFSoundBtn", "PP_Sound_OFF"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.button);
        tap(p.button);
        EXPECT_TRUE(has_event(p.event));
    }
    for (const std::string& e : events())
        EXPECT_NE(e.rfind("SE_Music", 0), 0u) << "no menu events in gameplay";
    tap("Setting_Canvas/Panel/Close");
    run(0.6);
    EXPECT_FALSE(active("Setting_Canvas")) << "closed, it no longer covers the pause panel";
    EXPECT_TRUE(gm().IsGamePlayHalted) << "still paused";
    tap("Paused_Canvas/Panel/Resume");
    EXPECT_FALSE(gm().IsGamePlayHalted);
    EXPECT_TRUE(has_event("PP_Resume"));
}

TEST_F(pause_and_back, esc_closes_the_topmost_panel_or_pauses) {
    open();
    const struct {
        const char* name;
        std::function<void()> before;  // opens what Esc should close
        const char* closes;            // nullptr: Esc pauses
        const char* stays;             // still open after Esc
    } cases[] = {
        {"playing", [] {}, nullptr, nullptr},
        {"pause panel", [&] { tap("Top_Canvas/Safe/Bar/Pause"); }, "Paused_Canvas", nullptr},
        {"settings over the pause panel",
         [&] {
             tap("Top_Canvas/Safe/Bar/Pause");
             run(0.6);
             tap("Paused_Canvas/Panel/Settings");
         },
         "Setting_Canvas", "Paused_Canvas"},
        {"hints", [&] { tap("Bottom_Canvas/Safe/Hint"); }, "Hint_Canvas", nullptr},
        {"notification", [&] { ui().ShowNotificationPanal("hello", "hi", false); }, "Notification_Canvas",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        run(0.6);
        if (c.closes) {
            ASSERT_TRUE(active(c.closes));
        }
        esc();
        if (c.closes) {
            EXPECT_FALSE(active(c.closes));
        } else {
            EXPECT_TRUE(active("Paused_Canvas"));
            EXPECT_TRUE(gm().IsGamePlayHalted);
        }
        if (c.stays) {
            EXPECT_TRUE(active(c.stays));
        }
        // Back to a level in play for the next case.
        for (int i = 0; i < 3 && (active("Paused_Canvas") || gm().IsGamePlayHalted); ++i) esc();
        ASSERT_FALSE(gm().IsGamePlayHalted);
    }
}

TEST_F(pause_and_back, a_restart_is_reported_before_the_analytics_manager_is_ready) {
    open();
    analytics().analyticsInitialized = false;  // the manager's own events wait for readiness
    ui().RestartLevel();
    EXPECT_TRUE(has_event("LevelRestart_1"));
}

}  // namespace
}  // namespace hud_test
