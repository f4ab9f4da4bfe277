// The result panels: stars revealed 0.1 s apart and stored, the reward paid and saved once, the doubled
// reward, a result of nothing, the failed panel's bookkeeping, and the buttons that pop in late.
#include "src/core/hud/LevelComplete.h"
#include "src/core/stage/BaseStage.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

// On level 1's track the Snail is the right answer, while the Rabbit and the Horse are wrong ones;
// the tests tap them to reach either panel by the player's own route.
class result_panels : public hud_fixture {
protected:
    // The 2 s cover the time between the answer and its panel. The ASSERT leaves just this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void answer_right() {
        tap("Level_1/Canvas/Track/Snail");
        run(2.0);
        ASSERT_TRUE(find("LevelComplete_Canvas")) << "the complete panel opened";
    }
    std::string star(int n) { return "LevelComplete_Canvas/Panel/Stars/Star" + std::to_string(n) + "/Full"; }
    LevelComplete& panel() { return *find("LevelComplete_Canvas")->get_component<LevelComplete>(); }
    // Levels count from 1 and the array from 0, so level 1 is element 0. The result is a reference
    // into `file`: with a temporary such as entry(saved(), 1) it holds until the end of that
    // statement and must not be kept.
    const nlohmann::json& entry(const nlohmann::json& file, int level) {
        return file["gameLvl_Data"][level - 1];
    }
};

TEST_F(result_panels, the_complete_panel_reveals_three_stars_then_pays_saves_and_reports) {
    open_level(1);
    run(0.5);
    // Later checks add to this reading, so they do not depend on the starting balance.
    const int coins = save().totalCoins;
    ASSERT_NO_FATAL_FAILURE(answer_right());
    run(0.02);
    ASSERT_TRUE(active("LevelComplete_Canvas"));
    EXPECT_FALSE(active(star(1)));
    // Game time, not real time, so the measured gaps are the same on a slow machine.
    const double opened = rt().time().time;
    std::vector<double> shown_at;
    ASSERT_TRUE(run_until(
        [&] {
            // Begins at the first star not yet timed and stops at the first still hidden. With one
            // time stored it starts at star 2; a star that showed ahead of its turn would not be
            // timed until those before it were visible.
            for (int n = static_cast<int>(shown_at.size()) + 1; n <= 3 && active(star(n)); ++n)
                shown_at.push_back(rt().time().time - opened);
            return shown_at.size() == 3;
        },
        1));
    // Expects 0.1, 0.2 and 0.3 s; the 0.03 tolerance is one and a half frames of 0.02.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(shown_at[static_cast<std::size_t>(i)], 0.1 * (i + 1), 0.03) << "star " << i + 1;

    // The checks on payment and saving wait a little past the third star.
    run(0.1);
    EXPECT_EQ(save().totalCoins, coins + 15) << "level 1 pays the base of 15";
    EXPECT_EQ(ui().HintCoin_Text->text, std::to_string(coins + 15));
    EXPECT_EQ(panel().rewardTxt->text, "15 COINS");
    EXPECT_EQ(panel().lvlCompleteTxt->text, "Zoom! That snail had a secret engine.");
    const auto file = saved();
    EXPECT_EQ(file["totalCoins"], coins + 15);
    EXPECT_EQ(file["totalUnlockLevel"], 2);
    EXPECT_EQ(entry(file, 1)["lvlStars"], 3);
    EXPECT_EQ(entry(file, 1)["isUnlocked"], true);
    EXPECT_TRUE(has_event("LevelComplete_1"));
    EXPECT_TRUE(gm().IsGamePlayHalted);
    EXPECT_EQ(ui().outcome(), GP_UI_Manager::attempt_outcome::complete);
}

TEST_F(result_panels, a_result_of_nothing_shows_no_star_and_offers_no_doubling) {
    game_options o;
    o.ads.reward_countdown = 0.2;
    open_level(1, o);
    run(1);
    tap("Bottom_Canvas/Safe/Hint");
    run(0.6);
    // Three hints cost level 1 all its 3 stars and all its 15 coins. Calling the handler by index,
    // 0 to 2, avoids waiting for a button to unlock between hints.
    for (int k = 0; k < 3; ++k) Hints_Manager::instance->ADOnHintButtonClick(k);
    tap("Hint_Canvas/Panel/Close");
    run(0.5);
    ASSERT_NO_FATAL_FAILURE(answer_right());
    run(0.5);
    EXPECT_EQ(panel().rewardTxt->text, "0 COINS");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(active(star(n)));
    EXPECT_FALSE(panel().watchAdBtn->interactable);
    EXPECT_TRUE(active("LevelComplete_Canvas/Panel/Buttons/NotClickable"));
    EXPECT_EQ(entry(saved(), 1)["lvlStars"], 0);
}

TEST_F(result_panels, a_watched_video_doubles_the_reward_once) {
    game_options o;
    o.ads.reward_countdown = 0.2;
    open_level(1, o);
    run(1);
    ASSERT_NO_FATAL_FAILURE(answer_right());
    // Without this wait the button would still have scale 0 and the tap would do nothing.
    run(1.5);  // paid, and the buttons have popped in
    const int coins = save().totalCoins;
    tap("LevelComplete_Canvas/Panel/Buttons/Double");
    EXPECT_TRUE(has_event("LC_2X_Reward"));
    // Waits for the balance to move and not for a fixed time, since the payment depends on how
    // long the ad runs.
    ASSERT_TRUE(run_until([&] { return save().totalCoins != coins; }, 8));
    // `coins` was read after the first 15 were paid, so doubling adds 15 more, while the label
    // shows the total of 30.
    EXPECT_EQ(save().totalCoins, coins + 15);
    EXPECT_EQ(saved()["totalCoins"], coins + 15);
    EXPECT_EQ(panel().rewardTxt->text, "30 COINS");
    EXPECT_FALSE(panel().watchAdBtn->interactable);
}

TEST_F(result_panels, doubling_offline_pays_nothing_and_says_the_video_is_not_available) {
    game_options o;
    o.offline = true;
    open_level(1, o);
    run(0.5);
    ASSERT_NO_FATAL_FAILURE(answer_right());
    run(1.5);
    const int coins = save().totalCoins;
    // Called directly, so the handler itself has to deal with the absent video.
    panel().WatchAd();
    // As long as the wait in the online test, so a payment that came late would still be noticed.
    run(8);
    EXPECT_EQ(save().totalCoins, coins);
    EXPECT_FALSE(has_event("LC_2X_Reward"));
    // Nothing was doubled, so the offer stays open for another try.
    EXPECT_TRUE(panel().watchAdBtn->interactable);
    ASSERT_TRUE(ui().notificationTxt);
    EXPECT_EQ(ui().notificationTxt->text, "VIDEO IS NOT AVAILABLE");
    EXPECT_TRUE(ui().notification_Canvas->active_self());
}

TEST_F(result_panels, the_failed_panel_stores_the_attempts_stars_without_saving) {
    // Without the hint panel the attempt has 0 stars; after opening it without a hint, 3. The stored 2
    // is never lowered.
    const struct {
        bool open_hints;
        int stars;
    } cases[] = {{false, 2}, {true, 3}};
    for (const auto& c : cases) {
        open_level(1);
        run(0.5);
        // Changed in memory alone. The file keeps its old entry, so a save made by the failed
        // panel would show up as a difference.
        save().gameLvl_Data[0].lvlStars = 2;
        if (c.open_hints) {
            tap("Bottom_Canvas/Safe/Hint");
            run(0.6);
            tap("Hint_Canvas/Panel/Close");
            run(0.5);
        }
        // Taken after the hint panel has closed, so that only what the wrong answer does is
        // compared.
        const auto before = saved();
        tap("Level_1/Canvas/Track/Rabbit");
        run(2.2);
        EXPECT_EQ(save().gameLvl_Data[0].lvlStars, c.stars)
            << (c.open_hints ? "after the hint panel" : "no hints");
        // One level's entry is compared and not the whole file, which keeps the check to the stars
        // and the unlock flag.
        EXPECT_EQ(entry(saved(), 1), entry(before, 1)) << "the failed panel is no save point";
        EXPECT_EQ(find("LevelFailed_Canvas/Panel/LoseLine")->get_component<engine::ui_text>()->text,
                  "Look again: one runner brought a little help.");
    }
}

// A replay never lowers a level's stored stars, and the last but one level unlocks the last.
TEST_F(result_panels, a_replay_keeps_the_best_stars_and_the_last_level_unlocks) {
    // Expected stars are the larger of stored and earned: two hints earn 3 - 2 = 1, so a stored 3
    // stays, while a clean win lifts 1 to 3. A win unlocks the next level unless more are open
    // already: level 1 turns 1 into 2 but leaves 5, and level 200 stays at 200 because no level
    // follows it.
    const struct {
        const char* name;
        int level;
        int stored_stars;
        int unlocked_before;
        bool right;
        int hints;  // hints bought before answering
        int expect_stars;
        int expect_unlocked;
    } cases[] = {
        {"first win", 1, 0, 1, true, 0, 3, 2},
        {"fail after a win", 1, 3, 5, false, 0, 3, 5},
        {"win again with hints", 1, 3, 5, true, 2, 3, 5},
        {"a better win", 1, 1, 5, true, 0, 3, 5},
        {"the last but one", 199, 0, 199, true, 0, 3, 200},
        {"the last", 200, 0, 200, true, 0, 3, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t index = static_cast<std::size_t>(c.level) - 1;
        // The plain template has no track to tap, so the answer is given to the stage itself
        // further down. It must be in place before open_level.
        write_plain_level(c.level, {"a", "b", "c"});
        // Capturing by reference works because open_level calls this before it returns.
        open_level(c.level, {.progress = [&](SaveData& d) {
                       d.gameLvl_Data[index].lvlStars = c.stored_stars;
                       d.totalUnlockLevel = c.unlocked_before;
                       d.totalCoins = 500;
                   }});
        run(0.5);
        if (c.hints > 0) {
            tap("Bottom_Canvas/Safe/Hint");
            run(0.6);
            for (int k = 0; k < c.hints; ++k) Hints_Manager::instance->ADOnHintButtonClick(k);
            tap("Hint_Canvas/Panel/Close");
            run(0.5);
        }
        BaseStage* stage = find("Level_" + std::to_string(c.level))->get_component_in_children<BaseStage>();
        ASSERT_TRUE(stage);
        if (c.right)
            stage->AnswerRight();
        else
            stage->AnswerWrong();
        // One wait for both outcomes, long enough for the answer to play out and the panel to
        // record its result.
        run(3);
        EXPECT_EQ(save().gameLvl_Data[index].lvlStars, c.expect_stars);
        EXPECT_EQ(save().totalUnlockLevel, c.expect_unlocked);
    }
}

// A player who taps at once, while a result panel is still popping in, loses nothing the answer earned:
// the buttons are still flat (scale 0) and take no tap, and the result is recorded on the panel's first
// frame, before any button can be pressed.
TEST_F(result_panels, a_tap_during_the_pop_in_keeps_the_result) {
    struct panel_case {
        const char* name;
        const char* answer;
        const char* button;
        const char* event;
        bool complete;
    };
    const panel_case panels[] = {
        {"complete", "Level_1/Canvas/Track/Snail", "LevelComplete_Canvas/Panel/Buttons/Next",
         "LevelComplete_1", true},
        {"failed", "Level_1/Canvas/Track/Rabbit", "LevelFailed_Canvas/Panel/Buttons/Restart", "LevelFailed_1",
         false},
    };
    // Ten runs, each on a newly opened game, so no result carries over from one delay to the next.
    for (const panel_case& p : panels)
        for (double after : {0.0, 0.02, 0.1, 0.25, 0.5}) {
            SCOPED_TRACE(std::string(p.name) + " panel, tap " + std::to_string(after) + " s after it opens");
            // One stored star lets the check tell a recorded win, which gives 3, from a lost one.
            open_level(1, {.progress = [](SaveData& d) { d.gameLvl_Data[0].lvlStars = 1; }});
            run(0.5);
            const int coins = save().totalCoins;
            tap(p.answer);
            // Waits for the button to exist, not to be active, to catch the panel as early as
            // possible.
            ASSERT_TRUE(run_until([&] { return find(p.button) != nullptr; }, 3));
            // 0.0 runs no frame, so that tap falls right after the panel is found.
            run(after);
            engine::object* b = find(p.button);
            ASSERT_TRUE(b);
            // Guards the test's own premise: if the button had grown already, the tap would press
            // it and prove something else.
            ASSERT_EQ(b->transform().local_scale.x, 0) << "the button has not popped in yet";
            tap(p.button);
            run(0.3);
            EXPECT_TRUE(has_event(p.event));
            if (p.complete) {
                EXPECT_EQ(save().totalCoins, coins + 15);
                EXPECT_EQ(save().gameLvl_Data[0].lvlStars, 3);
                EXPECT_EQ(save().totalUnlockLevel, 2);
                EXPECT_EQ(saved()["totalCoins"], coins + 15);
            } else {
                // A failed level pays nothing, so the balance must be unchanged.
                EXPECT_EQ(save().totalCoins, coins);
                EXPECT_FALSE(has_event("LevelRestart_1")) << "Retry was not pressed";
            }
            EXPECT_TRUE(active(p.complete ? "LevelComplete_Canvas" : "LevelFailed_Canvas"))
                << "still on the panel";
        }
}

TEST_F(result_panels, the_buttons_pop_in_after_their_delay_and_then_bob) {
    open_level(1);
    run(0.5);
    tap("Level_1/Canvas/Track/Horse");
    run(2.0);
    engine::object* retry = find("LevelFailed_Canvas/Panel/Buttons/Restart");
    ASSERT_TRUE(retry);
    // These two waits bracket the pop-in: the scale is exactly 0 at the first check and about 1
    // only 0.35 s later.
    run(0.9);
    EXPECT_EQ(retry->transform().local_scale.x, 0) << "still waiting for its 1 s delay";
    run(0.35);
    EXPECT_NEAR(retry->transform().local_scale.x, 1, 1e-3);
    // Read once the pop-in is over, so the change measured after another second is the bobbing
    // alone. A smaller y is higher on screen.
    const float y = retry->transform().local_position.y;
    run(1);
    EXPECT_LT(retry->transform().local_position.y, y - 2) << "it drifts up on screen";
}

}  // namespace
}  // namespace hud_test
