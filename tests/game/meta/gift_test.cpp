// The play-time gift: collected once, locked for twelve hours across restarts, and never locked longer
// than that by a clock moved back.
#include <gmock/gmock.h>

#include "src/core/save/stored_time.h"
#include "src/meta/gift/TimeReward.h"
#include "tests/game/meta/meta_fixture.h"

namespace meta_test {
namespace {

using ::testing::StartsWith;

// Tests the gift through its panel, with a payment of 50 coins unless a test asks for another sum.
// The save holds both halves of the lock: TR_RewardCollected is 1 while locked and -1 while
// collectable, and NextTR_LastClaimTime says when it ends. Each test sets these and the clock,
// opens the panel and reads the result from the overlay, the countdown text and the coins. The
// clock is moved while the panel is open as well as between openings, since the running panel has
// to release the lock by itself.
class GiftPanel : public meta_fixture {
protected:
    void start_at(const std::string& when, int coins = 50) {
        launch_options o;
        o.progress = [=](SaveData& d) {
            progress_of(1, 20)(d);
            d.totalCoins = 100;
            d.TR_Coins = coins;
        };
        open_menu(o);
        set_now(when);
        // The progress is applied again after the clock is set, so changes made while the menu
        // started do not carry into the test.
        o.progress(save());
    }
    void open() {
        menu().Goto_TimeReward();
        run(0.6);
    }
    void close() {
        menu().HideNotification();
        // Collecting already takes the panel away, so the back button is pressed just when the
        // panel is still there to receive it.
        if (active("TimeReward_Canvas")) menu().MainBackBtn();
        run(0.5);
    }
    std::string timer() {
        return find("TimeReward_Canvas/Panel/Timer/Time")->get_component<engine::ui_text>()->text;
    }
    // The overlay covers a locked gift, so its absence means the gift can be collected.
    bool collectable() { return !active("TimeReward_Canvas/Panel/NotClickAble"); }
};

TEST_F(GiftPanel, CollectingLocksTheGiftForTwelveHoursAcrossRestarts) {
    start_at("2026-03-10T09:00:00+01:00");
    save().TR_RewardCollected = -1;
    open();
    ASSERT_TRUE(collectable());
    tap("TimeReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 150);
    EXPECT_EQ(save().TR_RewardCollected, 1);
    // 09:00 plus 12 hours is 21:00 on the same day.
    EXPECT_THAT(save().NextTR_LastClaimTime, StartsWith("2026-03-10T21:00:00"));
    run(0.4);
    EXPECT_FALSE(active("TimeReward_Canvas")) << "the panel goes and the reward pop-up shows";
    EXPECT_TRUE(active("Notification_Canvas"));
    EXPECT_TRUE(has_event("TR_Collect_Now"));
    EXPECT_TRUE(has_event("TR_Congrats_Popop"));
    SaveData file;
    engine::from_json_text(mindbend::testing::read_text(data.path() / "SaveData.json"), file);
    EXPECT_EQ(file.totalCoins, 150);
    EXPECT_EQ(file.TR_RewardCollected, 1) << "the lock is in the same save as the coins";

    // A later launch, an hour and a half on.
    launch_options again;
    open_menu(again);
    set_now("2026-03-10T10:30:00+01:00");
    open();
    EXPECT_FALSE(collectable());
    // 21:00 minus 10:30 leaves 10:30; the prefix allows for the time that passes while the panel
    // opens.
    EXPECT_THAT(timer(), StartsWith("10:")) << "10:30:00 counting down";
    tap("TimeReward_Canvas/Panel/Collect");
    // The direct call goes past the covered button, so the refusal has to come from the method
    // itself.
    find("TimeReward_Canvas")->get_component<TimeReward>()->ClaimReward();
    EXPECT_EQ(save().totalCoins, 150) << "a locked gift pays nothing";

    // One second past the end: the open panel must unlock without being closed first, and the next
    // collection takes 150 to 200.
    set_now("2026-03-10T21:00:01+01:00");
    run(0.1);
    EXPECT_TRUE(collectable());
    EXPECT_EQ(timer(), "00:00:00");
    EXPECT_EQ(save().TR_RewardCollected, -1);
    tap("TimeReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 200);
}

TEST_F(GiftPanel, AnExpiredLockOrAnUnreadableTimeMakesTheGiftCollectableAtOnce) {
    // The first time has passed and the other two texts are not times; in both cases a save marked
    // as locked must open up, or the gift could stay out of reach.
    for (const char* next : {"2026-03-09T08:00:00.0000000+01:00", "garbled", "0"}) {
        start_at("2026-03-10T09:00:00+01:00");
        save().TR_RewardCollected = 1;
        save().NextTR_LastClaimTime = next;
        open();
        EXPECT_TRUE(collectable()) << next;
        EXPECT_EQ(timer(), "00:00:00") << next;
    }
}

TEST_F(GiftPanel, AClockMovedBackNeverLocksTheGiftLongerThanTwelveHours) {
    start_at("2026-03-12T09:00:00+01:00");
    save().TR_RewardCollected = -1;
    open();
    tap("TimeReward_Canvas/Panel/Collect");
    close();
    // The stored end is 21:00 on the 12th, 60 hours from this new time. Opening the panel cuts it
    // to 12 hours from now, 21:00 on the 10th.
    set_now("2026-03-10T09:00:00+01:00");
    open();
    EXPECT_FALSE(collectable());
    EXPECT_THAT(save().NextTR_LastClaimTime, StartsWith("2026-03-10T21:00:00"));
    set_now("2026-03-10T21:00:01+01:00");
    run(0.1);
    EXPECT_TRUE(collectable());
}

TEST_F(GiftPanel, AGiftOfNothingStillLocksAndCloseSendsItsEvent) {
    start_at("2026-03-10T09:00:00+01:00", 0);
    save().TR_RewardCollected = -1;
    open();
    // A payment of 0 leaves the 100 coins as they are, but the lock is set like after any other
    // collection.
    tap("TimeReward_Canvas/Panel/Collect");
    EXPECT_EQ(save().totalCoins, 100);
    EXPECT_EQ(save().TR_RewardCollected, 1);
    close();
    open();
    tap("TimeReward_Canvas/Panel/Close");
    run(0.5);
    EXPECT_TRUE(has_event("TR_Cross"));
    EXPECT_FALSE(active("TimeReward_Canvas"));
    EXPECT_TRUE(active("Menu_Canvas/Safe/Bottom/Quit"));
}

}  // namespace
}  // namespace meta_test
