// The reward pop-up: its coins burst out one after another and end on the coin counter, a second opening
// starts the burst again from the recorded places, and closing shrinks the panel, hides the canvas, gives
// the menu its buttons back and sends "PopUp_Cross".
#include <gmock/gmock.h>

#include "engine/ui/rect_transform.h"
#include "src/services/notifications/NotificationPanel.h"
#include "tests/game/notifications/reminders_fixture.h"

namespace reminders_test {
namespace {

class RewardPopup : public reminders_fixture {
protected:
    NotificationPanel& panel() { return *menu().notiPanel; }
    engine::transform& coin(std::size_t i) { return panel().coinsPos.at(i)->transform(); }
    void open() {
        open_menu("2026-03-10T09:30:00+01:00");
        ASSERT_TRUE(menu().notiPanel) << "the menu did not find the pop-up's component";
        ASSERT_EQ(panel().coinsPos.size(), 5u);
    }
    static void expect_near(engine::vec3 a, engine::vec2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.5f) << what;
        EXPECT_NEAR(a.y, b.y, 0.5f) << what;
    }
};

TEST_F(RewardPopup, CoinsLeaveOneAfterAnotherAndEndOnTheCounter) {
    open();
    menu().AddCoins(20);
    step(1, dt);
    // Recorded on the pop-up's first frame: the coins' places around the panel's big coin.
    const std::vector<engine::vec2> start = panel().coinsStartPos;
    ASSERT_EQ(start.size(), 5u);
    const engine::vec3 target = panel().targetPos->transform().local_position;
    // The counter is 247 right of the first coin and 690 above it (y down).
    expect_near({start[0].x - target.x, start[0].y - target.y, 0}, {-247, 690},
                "first coin from the counter");
    expect_near({start[4].x - start[0].x, start[4].y - start[0].y, 0}, {35, -25}, "last coin from the first");
    run(0.5 + 0.34);  // the burst starts 0.5 s after the pop-up shows
    EXPECT_NEAR(coin(0).local_scale.x, 0.9f, 0.02f) << "the first coin has grown";
    EXPECT_LT(coin(4).local_scale.x, 0.01f) << "the last coin leaves 0.4 s after the first";
    EXPECT_GT(coin(0).local_position.y, start[0].y + 100) << "the first coin dips below its place";
    run(1.9);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expect_near(coin(i).local_position, target.xy(), "at the counter");
        EXPECT_NEAR(coin(i).local_scale.x, 0.0f, 0.01f) << "shrunk away";
        EXPECT_NEAR(panel().coinsPos[i]->size_delta.x, 110.0f, 0.5f) << "the turn ends face on";
    }
}

TEST_F(RewardPopup, OpeningAgainRestartsTheBurstFromTheRecordedPlaces) {
    open();
    menu().AddCoins(10);
    run(1.4);  // coins in flight
    const std::vector<engine::vec2> start = panel().coinsStartPos;
    menu().HideNotification();
    run(0.4);
    menu().AddCoins(10);
    run(0.5);
    step(1, dt);  // the burst has just begun: every coin back at its place
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(coin(i).local_position.x, start[i].x, 5.0f);
        EXPECT_NEAR(coin(i).local_position.y, start[i].y, 5.0f);
    }
    EXPECT_EQ(panel().coinsStartPos, start) << "the places are recorded once";
}

TEST_F(RewardPopup, CollectClosesThePopupAndGivesTheMenuBack) {
    open();
    menu().AddCoins(15);
    run(0.6);
    ASSERT_TRUE(menu().notification_Canvas->active_self());
    EXPECT_FALSE(menu().exitBtn->active_self()) << "the pop-up hides the exit button";
    tap("Notification_Canvas/Panel/Collect");
    run(0.35);
    EXPECT_FALSE(menu().notification_Canvas->active_self());
    EXPECT_NEAR(menu().notification_popup->transform().local_scale.x, 0.0f, 0.01f);
    EXPECT_TRUE(menu().exitBtn->active_self());
    EXPECT_TRUE(has_event("PopUp_Cross"));
}

}  // namespace
}  // namespace reminders_test
