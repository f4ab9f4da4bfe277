// Every way out of a level and the rules around them: the unlock bound, next on the last level, skip for a
// rewarded ad, restart, pause and resume, home, and the interstitial rules as the gameplay screen applies
// them (the rule values come from the remote configuration, the counters from the attempt).
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "src/core/hud/LevelComplete.h"
#include "src/core/hud/LevelFailed.h"
#include "src/core/save/pref_keys.h"
#include "src/meta/menu/LoadScene.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

class exits : public hud_fixture {
protected:
    // Level n as a plain level; the first frame has run.
    void open_plain(int n, game_options o = {}) {
        // The level has to be written before open_level loads it.
        write_plain_level(n, {"one", "two"});
        open_level(n, std::move(o));
        run(0.1);
    }
    // There may be no break object yet; that counts as not started. It also stays true for as long
    // as a break is showing, so a test has to let one finish before it checks for the next.
    bool ad_break_started() { return ads().ad_Break && ads().ad_Break->active_self(); }
    // Grows with each scene load, including a reload of the scene that is already active.
    unsigned scene_loads() { return rt().scene_generation(); }
};

// Options that carry json as the remote configuration. They have to be handed over when the level
// is opened, since the rules are read from there.
game_options remote(const std::string& json) {
    game_options o;
    o.remote_json = json;
    return o;
}

TEST_F(exits, completing_unlocks_the_next_level_up_to_the_last_and_only_from_the_frontier) {
    const struct {
        // Only finishing the furthest unlocked level moves the bound: 198 of 198 gives 199, while
        // replaying level 3 with 5 unlocked leaves 5. Level 200 is the last, so its bound stays at
        // 200.
        int current, unlocked, expected;
    } cases[] = {{1, 1, 2}, {198, 198, 199}, {199, 199, 200}, {3, 5, 5}, {200, 200, 200}};
    for (const auto& c : cases) {
        open_plain(1);
        // Level 1 is what is really open; the record is overwritten afterwards, because the unlock
        // rule works from currentlvl and totalUnlockLevel.
        save().currentlvl = c.current;
        save().totalUnlockLevel = c.unlocked;
        ui().LvlCompleteCanvas();
        EXPECT_EQ(save().totalUnlockLevel, c.expected)
            << "level " << c.current << " of 200, unlocked " << c.unlocked;
    }
}

TEST_F(exits, next_moves_on_and_stays_on_the_last_level) {
    open_plain(1);
    unsigned loads = scene_loads();
    ui().NextLevel();
    EXPECT_EQ(save().currentlvl, 2);
    EXPECT_FALSE(active("EventSystem"));
    // The record and the input change within the call, but the scene is reloaded only in the next
    // frame, so one step of 0.02 s is needed before counting loads.
    run(0.02);
    EXPECT_GT(scene_loads(), loads);
    EXPECT_EQ(rt().active_scene(), 2);
    EXPECT_TRUE(has_event("GP_Loading_Screen"));

    // On the last level currentlvl must not go past totalLvl, so the number stays and the same
    // level is loaded again.
    save().currentlvl = save().totalLvl;
    loads = scene_loads();
    ui().NextLevel();
    EXPECT_EQ(save().currentlvl, save().totalLvl);
    EXPECT_TRUE(logged("Game Complete"));
    run(0.02);
    EXPECT_GT(scene_loads(), loads) << "the last level is played again";
}

TEST_F(exits, a_watched_rewarded_ad_skips_the_level_and_saves) {
    game_options o;
    o.ads.reward_countdown = 0.5;
    open_plain(1, o);
    run(1);
    const unsigned loads = scene_loads();
    ui().WatchAdToSkipLevel();
    EXPECT_TRUE(has_event("GP_Skip"));
    // The skip takes effect only once the ad has paid, some time after the call, so the test waits
    // for the reload and checks the record after it.
    ASSERT_TRUE(run_until([&] { return scene_loads() > loads; }, 10)) << "the reward reloads the scene";
    EXPECT_EQ(save().currentlvl, 2);
    EXPECT_EQ(save().totalUnlockLevel, 2);
    // The list counts from 0, so index 2 is level 3, while the new current level 2 sits at index
    // 1.
    EXPECT_TRUE(save().gameLvl_Data[2].isUnlocked) << "the entry after the new level's own";
    // Read back from disk: the skip has to be stored, not just held in memory.
    const auto file = saved();
    EXPECT_EQ(file["currentlvl"], 2);
    EXPECT_EQ(file["totalUnlockLevel"], 2);
}

TEST_F(exits, a_skip_whose_ad_pays_nothing_stays_on_the_level) {
    game_options o;
    // With a fill of 0 no rewarded ad is ever delivered, so no reward can arrive.
    o.ads.rewarded.fill = 0;
    open_plain(1, o);
    run(1);
    const unsigned loads = scene_loads();
    ui().WatchAdToSkipLevel();
    // Long enough for a late reward to show itself as a reload.
    run(8);
    EXPECT_EQ(scene_loads(), loads);
    EXPECT_EQ(save().currentlvl, 1);
}

TEST_F(exits, restart_reloads_the_level_and_reports_it) {
    open_plain(1);
    const unsigned loads = scene_loads();
    ui().RestartLevel();
    EXPECT_FALSE(active("EventSystem"));
    run(0.02);
    EXPECT_GT(scene_loads(), loads);
    EXPECT_TRUE(has_event("LevelRestart_1"));
    EXPECT_EQ(save().currentlvl, 1);
}

TEST_F(exits, pause_halts_and_resume_shows_the_ad_marker_only_after_the_first_pause) {
    open_plain(1, remote(R"({"Level_Pause": 0})"));  // no ad breaks over the panel
    tap("Top_Canvas/Safe/Bar/Pause");
    EXPECT_TRUE(gm().IsGamePlayHalted);
    EXPECT_TRUE(active("Paused_Canvas"));
    // Counts the pauses of this attempt; the pause and home rules decide by whether it is odd or
    // even.
    EXPECT_EQ(ui().interCount, 1);
    EXPECT_TRUE(has_event("Pause"));
    const float left = ui().timer;
    run(1);
    EXPECT_EQ(ui().timer, left);

    tap("Paused_Canvas/Panel/Resume");
    EXPECT_FALSE(gm().IsGamePlayHalted);
    EXPECT_TRUE(active("Top_Canvas/Safe/Bar/Pause/AdIcon"));
    EXPECT_TRUE(has_event("PP_Resume"));
    // The game runs again from the moment of the tap, while the panel is still shrinking, so the
    // timer has already moved when the panel is gone.
    run(0.5);
    EXPECT_FALSE(active("Paused_Canvas")) << "the panel shrinks away";
    EXPECT_LT(ui().timer, left);

    tap("Top_Canvas/Safe/Bar/Pause");
    run(0.6);
    tap("Paused_Canvas/Panel/Resume");
    EXPECT_FALSE(active("Top_Canvas/Safe/Bar/Pause/AdIcon"));
}

TEST_F(exits, the_pause_rule_picks_the_pauses_that_show_an_ad) {
    const struct {
        const char* rule;
        // Whether the first and the second pause of one attempt start a break. Rule 1 takes the
        // odd pauses, rule 2 the even ones and rule 0 none.
        bool first, second;
    } cases[] = {{R"({"Level_Pause": 1})", true, false},
                 {R"({"Level_Pause": 2})", false, true},
                 {R"({"Level_Pause": 0})", false, false}};
    for (const auto& c : cases) {
        open_plain(1, remote(c.rule));
        run(1);
        ui().GotoPausedCanvas();
        EXPECT_EQ(ad_break_started(), c.first) << c.rule << ", first pause";
        // Lets the first break and its ad finish; otherwise the second check would still see the
        // first break.
        run(8);
        ui().Resume();
        ui().GotoPausedCanvas();
        EXPECT_EQ(ad_break_started(), c.second) << c.rule << ", second pause";
    }
}

TEST_F(exits, home_shows_an_ad_on_the_pauses_that_had_none_and_then_leaves) {
    // Rule 1: the first pause had its ad, so home after it goes straight on; after two pauses it asks first.
    open_plain(1, remote(R"({"Level_Pause": 1})"));
    run(1);
    ui().GotoPausedCanvas();
    run(8);
    ui().GotoHome();
    EXPECT_FALSE(ad_break_started());
    EXPECT_FALSE(active("EventSystem")) << "input is off while the game leaves";

    // Opened anew so that the pause count starts from zero again.
    open_plain(1, remote(R"({"Level_Pause": 1})"));
    run(1);
    ui().GotoPausedCanvas();
    run(8);
    ui().Resume();
    ui().GotoPausedCanvas();
    // This is after pause 2. Rule 1 showed no ad on that even pause, so going home asks for one
    // first, and input stays on until the ad's callback leaves.
    ui().GotoHome();
    EXPECT_TRUE(ad_break_started());
    EXPECT_TRUE(active("EventSystem")) << "the ad's callback leaves, not the call";
    ASSERT_TRUE(close_ad());
    ASSERT_TRUE(run_until([&] { return !active("EventSystem"); }, 1))
        << "the interstitial's callback goes home";
}

TEST_F(exits, home_goes_through_the_loading_canvas_to_the_main_menu) {
    open_plain(1);
    ui().GotoHome();
    ASSERT_TRUE(ui().loading_Canvas);
    EXPECT_TRUE(ui().loading_Canvas->active_self());
    // Scene 1 is the main menu and scene 2 the gameplay. The loading canvas carries the target and
    // switches by itself, between 3.5 and 5.5 s after the call.
    EXPECT_EQ(ui().loading_Canvas->get_component<LoadScene>()->sceneIndex, 1);
    run(3.5);
    EXPECT_EQ(rt().active_scene(), 2) << "the bar fills first";
    ASSERT_TRUE(run_until([&] { return rt().active_scene() == 1; }, 2));
}

TEST_F(exits, the_failed_rule_counts_failures_and_asks_for_breaks_from_level_eleven_on) {
    // Rule 1 at level 5: the first failure of the run (c = 1) asks for a break whose callback animates.
    open_plain(5, remote(R"({"Level_Fail": 1})"));
    run(1);
    ui().LvlFailCanvas();
    // The failure count is kept in the preferences, not on the screen, so it survives the reload
    // between attempts. It is raised before the rule is asked: the first failure already counts as
    // 1.
    EXPECT_EQ(rt().prefs().get_int(mindbend::pref::lvl_failed_AdCounter), 1);
    EXPECT_TRUE(ad_break_started());
    auto* panel = find("LevelFailed_Canvas")->get_component<LevelFailed>();
    // The animation waits for the break. Starting it now would let it play unseen behind the ad.
    EXPECT_FALSE(panel->levelFailed_Animator->enabled());
    ASSERT_TRUE(close_ad());
    ASSERT_TRUE(run_until([&] { return panel->levelFailed_Animator->enabled(); }, 1))
        << "the interstitial's callback starts the animation";

    // Rule 1 at level 12 with c = 2: the animation at once, then a break.
    open_plain(12, remote(R"({"Level_Fail": 1})"));
    // Set to 1 so that the coming failure raises it to 2. Rule 1 shows no break first on an even
    // count, but from level 11 on it adds one as the second step, after the animation.
    rt().prefs().set_int(mindbend::pref::lvl_failed_AdCounter, 1);
    run(1);
    ui().LvlFailCanvas();
    panel = find("LevelFailed_Canvas")->get_component<LevelFailed>();
    EXPECT_TRUE(panel->levelFailed_Animator->enabled());
    EXPECT_FALSE(ui().topPanelCoin->interactable);
    EXPECT_TRUE(ad_break_started());
}

TEST_F(exits, the_complete_rule_celebrates_at_once_or_after_a_break) {
    // Rule 2 goes by the level number. Level 1 is odd, so the animation and confetti start within
    // the call; level 2 further down is even, so a break comes first and its callback starts the
    // animation.
    open_plain(1, remote(R"({"Level_Complete": 2})"));
    run(1);
    ui().LvlCompleteCanvas();
    auto* panel = find("LevelComplete_Canvas")->get_component<LevelComplete>();
    EXPECT_FALSE(ad_break_started());
    EXPECT_TRUE(panel->Comp_animator->enabled());
    for (auto& c : panel->confetti) EXPECT_TRUE(c->is_playing());

    open_plain(2, remote(R"({"Level_Complete": 2})"));
    run(1);
    ui().LvlCompleteCanvas();
    panel = find("LevelComplete_Canvas")->get_component<LevelComplete>();
    EXPECT_TRUE(ad_break_started());
    EXPECT_FALSE(panel->Comp_animator->enabled());
    ASSERT_TRUE(close_ad());
    ASSERT_TRUE(run_until([&] { return panel->Comp_animator->enabled(); }, 1));
}

}  // namespace
}  // namespace hud_test
