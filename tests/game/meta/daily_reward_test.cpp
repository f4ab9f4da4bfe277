// The daily reward on a set clock: the week's amounts, when the next day comes, claims that are saved
// with their coins and pay once, the 2X extra, the end of the cycle and a wall clock moved either way.
#include <gmock/gmock.h>

#include "src/core/save/stored_time.h"
#include "src/meta/daily_reward/DailyReward.h"
#include "src/meta/rewards/reward_time.h"
#include "tests/game/meta/meta_fixture.h"

namespace meta_test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Tests the daily reward from its amounts up to the whole panel. Each panel test puts the save and
// the wall clock into a known state, opens the panel from the menu, taps or calls the claim and
// then compares coins, the claimed-day index and the stored next time. That state lives in the
// save, which the panel reads when it opens, so the tests close and reopen it after moving the
// clock by days. Several call the claim methods directly as well, to show that the panel itself
// refuses a second payment and does not rely on a hidden button.
TEST(RewardAmounts, GrowWithTheDayAndTheUnlockedLevel) {
    struct row {
        int base, unlocked;
        std::vector<int> week;
    };
    // The first two rows differ by 15 per day: day 2 is 15 * 2 + 5 = 35, day 7 is 15 * 7 + 15 =
    // 120. With level 10 unlocked the same base gives 35 for each day counted.
    const row rows[] = {
        {15, 1, {15, 35, 50, 70, 85, 100, 120}},
        {0, 1, {0, 5, 5, 10, 10, 10, 15}},
        {15, 10, {35, 70, 105, 140, 175, 210, 245}},
    };
    for (const row& r : rows) {
        std::vector<int> week;
        for (int d = 1; d <= 7; ++d) week.push_back(mindbend::grown_amount(r.base, r.unlocked, d));
        EXPECT_THAT(week, ElementsAreArray(r.week)) << "base " << r.base << ", unlocked " << r.unlocked;
    }
}

// Drives the panel through the menu, and offers both the live save and the file on disk for
// comparison.
class DailyRewardPanel : public meta_fixture {
protected:
    static constexpr const char* canvas = "DailyReward_Canvas";

    // A later launch (no tutorial) at `when` with `claimed` days of the cycle claimed (-1: none).
    void start_at(const std::string& when, int claimed, const std::string& next = "o") {
        launch_options o;
        o.progress = [=](SaveData& d) {
            // The general progress goes in first, so the fields set below win over it.
            progress_of(1, 20)(d);
            // The field holds the zero-based index of the last claimed day: -1 offers the first
            // day, 0 the second (35 coins) and 5 the seventh (120 coins).
            d.DR_RewardCollected = claimed;
            d.NextDR_LastClaimTime = next;
            d.totalCoins = 100;
        };
        open_menu(o);
        set_now(when);
        // Written once more into the live save after the clock is set, so the panel opens on
        // exactly these values whatever the menu did while it started.
        if (o.progress) o.progress(save());
    }
    // Call open() first: the component is looked up on the canvas, which has to exist by then.
    DailyReward& panel() { return panel_component<DailyReward>(canvas); }
    void open() {
        menu().Goto_DailyReward();
        run(0.6);
    }
    void close() {
        // The pop-up goes first because a claim leaves it lying over the panel; the back button
        // then closes the panel itself.
        menu().HideNotification();
        menu().MainBackBtn();
        run(0.5);
    }
    bool collect_offered() { return active("DailyReward_Canvas/Panel/Collect"); }
    std::string day_label(int day) {
        auto* t = find("DailyReward_Canvas/Panel/Days/Day" + std::to_string(day) + "/RewardValue")
                      ->get_component<engine::ui_text>();
        return t->text;
    }
    // Parses the file afresh instead of using save(), so it shows what a restarted game would
    // find.
    SaveData on_disk() {
        SaveData d;
        engine::from_json_text(mindbend::testing::read_text(data.path() / "SaveData.json"), d);
        return d;
    }
};

TEST_F(DailyRewardPanel, AClaimStoresTheNextDayTimeAtTheLastWholeHourBeforeMidnight) {
    struct row {
        const char* now;
        const char* next;
    };
    // Whole hours are added up to hour 23 and the minutes stay: 15:40 + 8 h = 23:40, 00:10 + 23 h
    // = 23:10, and at 23:30 nothing is added, so the stored time is the moment of the claim.
    const row rows[] = {
        {"2026-03-10T15:40:00+01:00", "2026-03-10T23:40:00.0000000+01:00"},
        {"2026-03-10T23:30:00+01:00", "2026-03-10T23:30:00.0000000+01:00"},
        {"2026-03-10T00:10:00-05:00", "2026-03-10T23:10:00.0000000-05:00"},
    };
    for (const row& r : rows) {
        start_at(r.now, -1);
        open();
        ASSERT_TRUE(collect_offered()) << r.now << ": the first day is offered at once";
        tap("DailyReward_Canvas/Panel/Collect");
        // The first 19 characters end at the seconds; the fraction depends on how long the panel
        // ran before the tap and is left out.
        EXPECT_THAT(save().NextDR_LastClaimTime, StartsWith(std::string(r.next).substr(0, 19))) << r.now;
        EXPECT_EQ(save().DR_RewardCollected, 0) << r.now;
        EXPECT_EQ(save().totalCoins, 115) << r.now;
        EXPECT_FALSE(collect_offered())
            << r.now << ": with the scene's threshold of 0 hours nothing more today";
    }
}

TEST_F(DailyRewardPanel, TheWeekPaysItsAmountsOneDayAtATime) {
    start_at("2026-03-10T15:40:00+01:00", -1);
    const int week[] = {15, 35, 50, 70, 85, 100, 120};
    int coins = 100;
    for (int day = 0; day < 7; ++day) {
        // One claim per calendar day, from the 10th to the 16th, each at the same hour and so past
        // the time stored the evening before.
        set_now("2026-03-" + std::to_string(10 + day) + "T15:40:00+01:00");
        open();
        ASSERT_TRUE(collect_offered()) << "day " << day + 1;
        EXPECT_EQ(day_label(day + 1), "X" + std::to_string(week[day]));
        tap("DailyReward_Canvas/Panel/Collect");
        coins += week[day];
        EXPECT_EQ(save().totalCoins, coins) << "day " << day + 1;
        EXPECT_TRUE(has_event("DR_ClaimDayDay" + std::to_string(day + 1) + " (button)"));
        close();
    }
    // -1 is also the value of a save without claims, so the next opening begins with day 1. The
    // coins have grown by 475 to 575 by then.
    EXPECT_EQ(save().DR_RewardCollected, -1) << "after the seventh day the cycle starts over";
    EXPECT_EQ(count_event("DR_Congrats_Popup"), 7);
    EXPECT_EQ(count_event("PopUp_Cross"), 7) << "each reward pop-up was closed through the pop-up";
    EXPECT_TRUE(has_event("MM_Daily_Reward"));
}

TEST_F(DailyRewardPanel, ReturningAfterSeveralDaysOffersOnlyTheNextDay) {
    // Index 1 means two days are claimed and the stored time lies eight days back. The third day
    // follows and pays 50, so 100 becomes 150; missed days are neither skipped nor paid together.
    start_at("2026-03-20T10:00:00+01:00", 1, "2026-03-12T23:40:00.0000000+01:00");
    open();
    ASSERT_TRUE(collect_offered());
    EXPECT_EQ(panel().Claim_Count, 2);
    tap("DailyReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 150);
    EXPECT_FALSE(collect_offered());
}

TEST_F(DailyRewardPanel, AClaimIsSavedWithItsCoinsSoItNeverPaysTwice) {
    start_at("2026-03-10T15:40:00+01:00", -1);
    open();
    tap("DailyReward_Canvas/Panel/Collect");
    const SaveData file = on_disk();
    EXPECT_EQ(file.totalCoins, 115);
    EXPECT_EQ(file.DR_RewardCollected, 0) << "the claim is in the same save as its coins";
    // Calling the method and tapping the day tiles goes round the Collect button, which is no
    // longer shown.
    panel().ClaimReward();
    tap("DailyReward_Canvas/Panel/Days/Day1");
    tap("DailyReward_Canvas/Panel/Days/Day2");
    EXPECT_EQ(save().totalCoins, 115) << "a day pays only while it is offered and unpaid";

    // The app is killed right after the save and started again the same evening.
    launch_options again;
    // No progress function is given this time, so the claim has to come back from the saved file.
    open_menu(again);
    // Still before the stored 23:40 of the same day, so the second day must not be offered yet.
    set_now("2026-03-10T18:00:00+01:00");
    EXPECT_EQ(save().DR_RewardCollected, 0);
    open();
    EXPECT_FALSE(collect_offered());
    panel().ClaimReward();
    EXPECT_EQ(save().totalCoins, 115);
}

TEST_F(DailyRewardPanel, TheExtraPaysTheDayOnceMore) {
    // Index 0 makes this the second day, worth 35: the claim gives 100 + 35 = 135 and the extra
    // 135 + 35 = 170.
    start_at("2026-03-11T15:40:00+01:00", 0, "2026-03-10T23:40:00.0000000+01:00");
    run(1);  // the rewarded ad loads
    open();
    tap("DailyReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 135);
    menu().HideNotification();
    run(0.5);
    ASSERT_TRUE(active("DailyReward_Canvas/Panel/DoubleReward")) << "2X is offered after the claim";
    tap("DailyReward_Canvas/Panel/DoubleReward");
    ASSERT_TRUE(watch_rewarded_ad());
    run(0.2);
    EXPECT_EQ(save().totalCoins, 170) << "the extra is the day's amount again, not double on top";
    EXPECT_TRUE(has_event("DR_Claim2X_DayDay2 (button)"));
    EXPECT_TRUE(has_event("DR_Congrats_Popup2X"));
    EXPECT_FALSE(active("DailyReward_Canvas/Panel/DoubleReward"));
    // A reward callback that arrives a second time must find the extra already used up.
    panel().AfterRewardedAd();
    EXPECT_EQ(save().totalCoins, 170) << "the extra pays once";
}

TEST_F(DailyRewardPanel, AnExtraLeftForLaterPaysTheDayOnceInANewMenu) {
    start_at("2026-03-11T15:40:00+01:00", 0, "2026-03-10T23:40:00.0000000+01:00");
    open();
    tap("DailyReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 135);
    std::string error;
    // Loading scene 1 again builds a new menu and a new panel, so the offer and its amount cannot
    // rest on fields of the old panel.
    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    step(1, dt);
    open();
    ASSERT_TRUE(active("DailyReward_Canvas/Panel/DoubleReward"));
    // The callback stands in for a watched ad; it must pay the 35 of the day already claimed, not
    // the amount of the day to come.
    panel().AfterRewardedAd();
    EXPECT_EQ(save().totalCoins, 170);
}

TEST_F(DailyRewardPanel, TheLastDayLateInTheEveningStartsTheCycleOverWithoutAnEighthDay) {
    start_at("2026-03-10T23:30:00+01:00", 5, "2026-03-09T23:00:00.0000000+01:00");
    open();
    // At 23:30 the claim stores 23:30 itself, so no time remains and the threshold would let the
    // next day through at once. After index 6 there is none, which is the case tried here. The
    // field belongs to the panel component, so it is set after open().
    panel().timerAmount = 1;  // a threshold that offers the next day within the last hour
    ASSERT_TRUE(collect_offered());
    EXPECT_EQ(panel().Claim_Count, 6);
    tap("DailyReward_Canvas/Panel/Collect");
    // The seventh day pays 120: 100 + 120 = 220.
    EXPECT_EQ(save().totalCoins, 220);
    EXPECT_EQ(save().DR_RewardCollected, -1);
    EXPECT_EQ(panel().Claim_Count, 6) << "no day after the seventh is offered";
    EXPECT_FALSE(collect_offered());
    // The first day shows 15 + 5 = 20, while the claim further down pays 15 and takes 220 to 235.
    EXPECT_EQ(day_label(1), "X20") << "the labels show each amount plus 5 until the amounts are recomputed";
    EXPECT_EQ(on_disk().DR_RewardCollected, -1);
    close();
    open();
    EXPECT_EQ(panel().Claim_Count, 0) << "reopened, the first day is offered at once";
    ASSERT_TRUE(collect_offered());
    tap("DailyReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 235) << "and pays its own amount";
}

TEST_F(DailyRewardPanel, AClaimedSeventhDayLeftUnresetStartsTheCycleOver) {
    // Index 6 says the seventh day is claimed but the cycle was not reset; opening the panel has
    // to make up for that, or there would be no day left to offer.
    start_at("2026-03-10T15:40:00+01:00", 6, "2026-03-09T23:00:00.0000000+01:00");
    open();
    EXPECT_EQ(save().DR_RewardCollected, -1);
    EXPECT_EQ(panel().Claim_Count, 0);
    EXPECT_TRUE(collect_offered());
}

TEST_F(DailyRewardPanel, AWallClockMovedBackOrForwardNeitherPaysTwiceADayNorLocksLongerThanADay) {
    struct row {
        const char* claim_at;  // the clock when the day is claimed
        const char* back_to;   // where it is moved back to
        const char* still_locked;
        const char* unlocked;
    };
    // In the first row the claim stores 23:00 on the 13th. Taken as it stands, that time would
    // keep the panel locked on the 11th too, yet it must open by 02:00 that day, so the lock has
    // to follow the clock as it is now.
    const row rows[] = {
        // Moved forward three days to claim, then back to the real day.
        {"2026-03-13T10:00:00+01:00", "2026-03-10T10:00:00+01:00", "2026-03-10T23:59:00+01:00",
         "2026-03-11T02:00:00+01:00"},
        // Claimed on the real day, then moved back two days.
        {"2026-03-10T15:40:00+01:00", "2026-03-08T12:00:00+01:00", "2026-03-08T23:59:00+01:00",
         "2026-03-09T02:00:00+01:00"},
    };
    for (const row& r : rows) {
        start_at(r.claim_at, -1);
        open();
        tap("DailyReward_Canvas/Panel/Collect");
        // Taken after the one payment of this row, as the sum that the direct claim below must
        // leave unchanged.
        const int paid = save().totalCoins;
        close();
        set_now(r.back_to);
        open();
        EXPECT_FALSE(collect_offered()) << r.back_to;
        close();
        set_now(r.still_locked);
        // The panel is opened again after each jump of the clock, so each check sees a fresh
        // reading of the stored time.
        open();
        EXPECT_FALSE(collect_offered()) << r.still_locked;
        panel().ClaimReward();
        EXPECT_EQ(save().totalCoins, paid);
        close();
        set_now(r.unlocked);
        open();
        EXPECT_TRUE(collect_offered()) << r.unlocked << ": never locked longer than the day";
    }
}

TEST_F(DailyRewardPanel, TheCountdownRunsWhileAWholeHourRemains) {
    start_at("2026-03-10T15:40:00+01:00", 0, "2026-03-10T23:40:00.0000000+01:00");
    open();
    auto* timer = find("DailyReward_Canvas/Panel/Timer/Time")->get_component<engine::ui_text>();
    // From 15:40 to 23:40 is 8 hours, less the moment the panel has been open; the last digit is
    // left free because the clock runs on.
    EXPECT_THAT(timer->text, StartsWith("07:59:5"));
    // 30 minutes remain, which is no whole hour, so the text is not rewritten until the time has
    // passed.
    set_now("2026-03-10T23:10:00+01:00");
    run(0.1);
    EXPECT_THAT(timer->text, StartsWith("07:59:5")) << "within the last hour the text keeps its value";
    set_now("2026-03-10T23:41:00+01:00");
    run(0.1);
    EXPECT_EQ(timer->text, "00:00:00");
}

TEST_F(DailyRewardPanel, CloseSendsItsEventAndGivesTheQuitButtonBack) {
    start_at("2026-03-10T15:40:00+01:00", -1);
    open();
    EXPECT_FALSE(active("Menu_Canvas/Safe/Bottom/Quit"));
    tap("DailyReward_Canvas/Panel/Close");
    run(0.5);
    EXPECT_TRUE(has_event("DR_Cross"));
    EXPECT_FALSE(active(canvas));
    EXPECT_TRUE(active("Menu_Canvas/Safe/Bottom/Quit"));
}

}  // namespace
}  // namespace meta_test
