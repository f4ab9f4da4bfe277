// The spin wheel: the weighted draw, a wheel that stops on the drawn segment with the pointer settled,
// prizes and their 2X, input kept off until the prize is settled, and the six-hour free spin.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "src/core/save/stored_time.h"
#include "src/meta/spin_wheel/SpinWheelManager.h"
#include "src/meta/spin_wheel/wheel_draw.h"
#include "tests/game/meta/meta_fixture.h"

namespace meta_test {
namespace {

using ::testing::StartsWith;

// Tests the wheel from its arithmetic up to the played spin. The first two tests check how a draw
// picks a segment and how many steps turn the wheel there and back; the panel tests then spin for
// real and compare the final angle, the coins, the spins and the pop-up. A spin takes one spin
// from the save, switches input off, turns the wheel and settles the prize before the pop-up
// brings input back. Spin_Time in the save governs the free spin and can fall due during any of
// this, so the fixture places it well ahead.
TEST(WheelDraw, TheFirstRunningSumAtOrAboveTheDrawWins) {
    // The sums are 39, 50, 65, 75, 83, 88, 97 and 100. A draw of 40 passes 39 and stops at 50,
    // segment 2; 97 still belongs to segment 7 and 98 to segment 8.
    const std::vector<int> sums = mindbend::running_sums({39, 11, 15, 10, 8, 5, 9, 3});
    struct row {
        int a, segment;
    };
    for (row r :
         {row{1, 1}, row{39, 1}, row{40, 2}, row{50, 2}, row{51, 3}, row{97, 7}, row{98, 8}, row{100, 8}})
        EXPECT_EQ(mindbend::segment_for(sums, r.a, 0), r.segment) << "a = " << r.a;
    // The sums end at 20 and a draw of 50 reaches neither, so the segment passed as the last
    // argument comes back.
    EXPECT_EQ(mindbend::segment_for(mindbend::running_sums({10, 10}), 50, 4), 4)
        << "no sum reached keeps the gift";
}

TEST(WheelDraw, StepsBringEverySegmentUnderThePointerAndBack) {
    for (int g = 1; g <= 8; ++g) {
        // A turn has 16 steps of 22.5 degrees, two per segment, and the odd steps are the segment
        // middles. Segment 3 takes 5 steps there and 11 back, 16 together.
        EXPECT_EQ(mindbend::steps_to_segment(g), 2 * g - 1);
        EXPECT_EQ((mindbend::steps_to_segment(g) + mindbend::steps_back_to_start(g)) % 16, 0) << g;
    }
    EXPECT_EQ(mindbend::steps_back_to_start(8), 1);
    EXPECT_EQ(mindbend::steps_back_to_start(1), 15);
    // 0 and 9 lie outside the segments 1 to 8 and ask for no turn at all.
    EXPECT_EQ(mindbend::steps_back_to_start(0), 0);
    EXPECT_EQ(mindbend::steps_back_to_start(9), 0);
}

// Starts the menu with a given number of spins and 100 coins, and reads the wheel's state from its
// scene objects.
class SpinWheelPanel : public meta_fixture {
protected:
    void start(int spins) {
        launch_options o;
        o.progress = [=](SaveData& d) {
            progress_of(1, 20)(d);
            d.SpinsClaimed = spins;
            d.totalCoins = 100;
        };
        open_menu(o);
        set_now("2026-03-10T12:00:00+01:00");
        o.progress(save());
        // This needs the clock to be set already, since it counts from now(): 15:00, three hours
        // off, so no free spin disturbs the counts.
        save().Spin_Time = mindbend::format_stored_time(mindbend::add_seconds(now(), 3 * 3600));
    }
    // Needs open() first, as the component sits on the wheel's canvas.
    SpinWheelManager& wheel() { return panel_component<SpinWheelManager>("SpinWheel_Canvas"); }
    void open() {
        menu().Goto_SpinWheel();
        run(0.6);
    }
    // Every draw lands on `segment`.
    void always(int segment) {
        std::vector<int> w(8, 0);
        // Segments count from 1 and weights from 0. For segment 3 the sums are 0, 0, 100 and so
        // on, and a draw of at least 1 first meets its match at the third.
        w[segment - 1] = 100;
        wheel().probabilities = w;
        wheel().setCf = false;
    }
    bool input_on() { return active("EventSystem"); }
    float wheel_angle() {
        // fmod keeps the sign, so a wheel turned the other way gives a negative rest: -22.5
        // becomes 337.5 below.
        float a = std::fmod(find("SpinWheel_Canvas/Panel/Wheel")->transform().local_rotation, 360.0f);
        return a < 0 ? a + 360 : a;
    }
    std::string popup_text() {
        return find("SpinWheel_Canvas/Notification/Popup/Message")->get_component<engine::ui_text>()->text;
    }
    std::string popup_title() {
        return find("SpinWheel_Canvas/Notification/Popup/Ribbon/Title")
            ->get_component<engine::ui_text>()
            ->text;
    }
    void close_popup() {
        tap("SpinWheel_Canvas/Notification/Popup/Close");
        run(0.3);
    }
};

TEST_F(SpinWheelPanel, TheDrawFollowsItsWeightsOverAHundredThousandSpins) {
    start(1);
    open();
    for (int m : {1, 2}) {
        wheel().multiplier = m;
        // The doubled wheel has its own weights, so the tally has to be held against the list that
        // belongs to the multiplier.
        const std::vector<int>& weights = m == 1 ? wheel().probabilities : wheel().reward2XProbabilities;
        std::map<int, int> tally;
        constexpr int draws = 100000;
        for (int i = 0; i < draws; ++i) {
            wheel().SetProbability();
            ++tally[wheel().gift];
        }
        log.clear();
        // Both weight lists are read as percentages. With 100000 draws a share near 39 % has a
        // standard deviation of about 0.15 points, so 0.6 is some four deviations; a segment that
        // was not drawn counts as 0.
        for (int g = 1; g <= 8; ++g)
            EXPECT_NEAR(100.0 * tally[g] / draws, weights[g - 1], 0.6) << "m = " << m << ", segment " << g;
    }
}

TEST_F(SpinWheelPanel, TheWheelStopsOnTheDrawnSegmentAndPaysItsPrize) {
    struct row {
        int segment;
        int coins, spins;
        const char* message;
    };
    // Segments 4 and 8 are left out because they win nothing and bring a different pop-up.
    const row rows[] = {
        {1, 15, 0, "you get : 15 Coins ."}, {2, 0, 2, "you get : 2 Spin ."},
        {3, 45, 0, "you get : 45 Coins ."}, {5, 30, 0, "you get : 30 Coins ."},
        {6, 0, 1, "you get : 1 Spin ."},    {7, 60, 0, "you get : 60 Coins ."},
    };
    start(20);
    open();
    for (const row& r : rows) {
        always(r.segment);
        // Taken before the tap, because the spin is charged along the way and prizes add up from
        // row to row.
        const int coins = save().totalCoins, spins = save().SpinsClaimed;
        tap("SpinWheel_Canvas/Panel/SpinButton");
        EXPECT_FALSE(input_on()) << "segment " << r.segment;
        ASSERT_TRUE(run_until([&] { return active("SpinWheel_Canvas/Notification"); }, 8)) << r.segment;
        // Segment 3 lies 5 steps round, so the angle is 360 - 112.5 = 247.5.
        EXPECT_FLOAT_EQ(wheel_angle(), 360 - 22.5f * (2 * r.segment - 1)) << "segment " << r.segment;
        EXPECT_FLOAT_EQ(find("SpinWheel_Canvas/Panel/Indicator")->transform().local_rotation, 0);
        EXPECT_EQ(save().totalCoins, coins + r.coins) << r.segment;
        // The spin costs one and the prize may give some back: segment 2 leaves -1 + 2, one more
        // than before.
        EXPECT_EQ(save().SpinsClaimed, spins - 1 + r.spins) << r.segment;
        EXPECT_EQ(popup_text(), r.message);
        EXPECT_EQ(popup_title(), "congrats");
        EXPECT_TRUE(active("SpinWheel_Canvas/Notification/Popup/X2"));
        EXPECT_TRUE(input_on());
        close_popup();
        EXPECT_TRUE(active("SpinWheel_Canvas/Panel/Back"));
    }
    // Six rows were spun, and the first spin after opening does not send this event.
    EXPECT_EQ(count_event("SW_SpinNow"), 5) << "every spin after the first of the panel";
    EXPECT_EQ(count_event("SW_RewPopup_Cross"), 6);
}

TEST_F(SpinWheelPanel, InputStaysOffUntilTheNoWinPopUpShows) {
    start(3);
    open();
    always(8);
    // The free spin falls due while the wheel turns.
    save().Spin_Time = mindbend::format_stored_time(mindbend::add_seconds(now(), 1));
    tap("SpinWheel_Canvas/Panel/SpinButton");
    run(1.5);
    // One spin was used and one arrived: 3 - 1 + 1 = 3. The arrival refreshes the panel, which
    // must not hand input back early.
    EXPECT_EQ(save().SpinsClaimed, 3) << "the free spin arrived mid-spin";
    EXPECT_FALSE(input_on()) << "but input stays off";
    EXPECT_FALSE(active("SpinWheel_Canvas/Panel/Back"));
    ASSERT_TRUE(run_until([&] { return active("SpinWheel_Canvas/Notification"); }, 8));
    EXPECT_EQ(popup_text(), "Better Lucky Next time ");
    EXPECT_EQ(popup_title(), "oops!");
    EXPECT_FALSE(active("SpinWheel_Canvas/Notification/Popup/X2"));
    EXPECT_TRUE(input_on());
    close_popup();

    // A second spin first turns back to the start: landing after the no-win time, the pop-up waits.
    const float before = wheel_angle();
    // 15 steps of 22.5 degrees make 337.5, which leaves the wheel at 22.5, one step short of its
    // start.
    EXPECT_FLOAT_EQ(before, 360 - 22.5f * 15);
    tap("SpinWheel_Canvas/Panel/SpinButton");
    run(3.6);
    EXPECT_FALSE(active("SpinWheel_Canvas/Notification")) << "the wheel still turns";
    EXPECT_FALSE(input_on());
    ASSERT_TRUE(run_until([&] { return active("SpinWheel_Canvas/Notification"); }, 8));
    // One step back to the start and 15 to segment 8 again make a full turn, so the angle is the
    // same as before.
    EXPECT_FLOAT_EQ(wheel_angle(), before);
    EXPECT_TRUE(input_on());
}

TEST_F(SpinWheelPanel, TheDoubledPrizePaysTheSameOnceMore) {
    start(2);
    run(1);  // the rewarded ad loads
    open();
    always(3);
    tap("SpinWheel_Canvas/Panel/SpinButton");
    ASSERT_TRUE(run_until([&] { return active("SpinWheel_Canvas/Notification"); }, 8));
    // Segment 3 pays 45: 100 + 45 = 145, and the doubling adds another 45 for 190. The spin count
    // stays at 1, since the extra needs no new spin.
    EXPECT_EQ(save().totalCoins, 145);
    tap("SpinWheel_Canvas/Notification/Popup/X2");
    ASSERT_TRUE(watch_rewarded_ad());
    run(0.2);
    EXPECT_EQ(save().totalCoins, 190);
    EXPECT_EQ(save().SpinsClaimed, 1);
    EXPECT_EQ(popup_text(), "your reward is doubled  .");
    EXPECT_FALSE(active("SpinWheel_Canvas/Notification/Popup/X2"));
    EXPECT_TRUE(has_event("SW_2X_Reward"));
    // Called without an ad or button, to show that the method itself refuses a second doubling.
    wheel().Reward_2X();
    EXPECT_EQ(save().totalCoins, 190) << "once per spin";
}

TEST_F(SpinWheelPanel, WithoutASpinTheButtonAsksForAnAdAndTheAdGivesOne) {
    // No spins, and the free one is three hours away, so the ad is the way to get a spin here.
    start(0);
    run(1);
    open();
    EXPECT_EQ(find("SpinWheel_Canvas/Panel/SpinButton/Caption")->get_component<engine::ui_text>()->text,
              "free spin");
    EXPECT_TRUE(active("SpinWheel_Canvas/Panel/SpinButton/AdIcon"));
    tap("SpinWheel_Canvas/Panel/SpinButton");
    ASSERT_TRUE(watch_rewarded_ad());
    run(0.2);
    EXPECT_EQ(save().SpinsClaimed, 1);
    EXPECT_EQ(popup_text(), "you get your Free Spin ");
    close_popup();
    EXPECT_EQ(find("SpinWheel_Canvas/Panel/SpinButton/Caption")->get_component<engine::ui_text>()->text,
              "spin Now");
    EXPECT_EQ(find("SpinWheel_Canvas/Panel/Remaining")->get_component<engine::ui_text>()->text,
              "1 SPIN LEFT");
}

TEST_F(SpinWheelPanel, AFreeSpinEverySixHoursAndOnlyOneForALongAbsence) {
    start(0);
    // Nine days have passed, yet one spin is given and the next falls six hours after now: 12:00 +
    // 6 h = 18:00.
    save().Spin_Time = "2026-03-01T08:00:00.0000000+01:00";
    open();
    EXPECT_EQ(save().SpinsClaimed, 1);
    EXPECT_THAT(save().Spin_Time, StartsWith("2026-03-10T18:00:00"));
    run(1);
    EXPECT_EQ(save().SpinsClaimed, 1);
    // Three seconds short of the due time, so the open panel must not give a spin yet.
    set_now("2026-03-10T17:59:57+01:00");
    run(0.1);
    EXPECT_EQ(save().SpinsClaimed, 1);
    set_now("2026-03-10T18:00:00+01:00");
    run(0.1);
    EXPECT_EQ(save().SpinsClaimed, 2);
    // The next due time is six hours on, just past midnight; the last digit of the seconds is left
    // open because the clock runs during the test.
    EXPECT_THAT(save().Spin_Time, StartsWith("2026-03-11T00:00:0"));
}

TEST_F(SpinWheelPanel, AClockMovedBackNeverHoldsTheFreeSpinOffLongerThanSixHours) {
    start(0);
    // This lies 48 hours ahead, more than a free spin may be away. Opening pulls it back to six
    // hours from now and gives no spin for it.
    save().Spin_Time = "2026-03-12T12:00:00.0000000+01:00";
    open();
    EXPECT_THAT(save().Spin_Time, StartsWith("2026-03-10T18:00:00"));
    EXPECT_EQ(save().SpinsClaimed, 0);
}

TEST_F(SpinWheelPanel, ClosingSendsItsEventAndLeavesNoPopUpForTheNextOpening) {
    start(1);
    open();
    always(1);
    tap("SpinWheel_Canvas/Panel/SpinButton");
    ASSERT_TRUE(run_until([&] { return active("SpinWheel_Canvas/Notification"); }, 8));
    // The panel is left through the menu with the prize pop-up still up, so the pop-up's own close
    // button has no chance to clear it away.
    menu().MainBackBtn();
    run(0.5);
    open();
    EXPECT_FALSE(active("SpinWheel_Canvas/Notification"));
    EXPECT_TRUE(active("SpinWheel_Canvas/Panel"));
    tap("SpinWheel_Canvas/Panel/Back");
    run(0.5);
    EXPECT_TRUE(has_event("SW_Cross"));
    EXPECT_FALSE(active("SpinWheel_Canvas"));
    EXPECT_TRUE(active("Menu_Canvas/Safe/Bottom/Quit"));
}

}  // namespace
}  // namespace meta_test
