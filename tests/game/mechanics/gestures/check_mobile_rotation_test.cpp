// CheckMobileRotation: the half-second poll, subscriptions that end with their subscriber, and the end of
// polling when isAlive is cleared or the watcher is destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "src/mechanics/gestures/CheckMobileRotation.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

using orientation = engine::device_orientation;

// A component that only listens, so a subscription has an owner that can go away.
class listener : public engine::component {};

class CheckMobileRotationTest : public mechanics_fixture {
protected:
    void SetUp() override {
        mechanics_fixture::SetUp();
        CheckMobileRotation::OnOrientationChange.clear();
    }
    void TearDown() override {
        CheckMobileRotation::OnOrientationChange.clear();
        mechanics_fixture::TearDown();
    }

    CheckMobileRotation* watcher() {
        engine::object* o = rt().create_object("Watcher");
        return o->add_component<CheckMobileRotation>();
    }
    // Subscribes a new listener that notes the orientation at every event.
    listener* listen(std::vector<orientation>& heard) {
        listener* l = rt().create_object("Listener")->add_component<listener>();
        CheckMobileRotation::OnOrientationChange.subscribe(
            l, [&heard] { heard.push_back(CheckMobileRotation::orientation); });
        return l;
    }
};

TEST_F(CheckMobileRotationTest, PollsEveryHalfSecondWhetherOrNotItChanged) {
    std::vector<orientation> heard;
    listen(heard);
    input().feed_orientation(orientation::face_up);
    watcher();
    frames();  // start: the first poll
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], orientation::face_up);

    frames(24);  // 0.48 s later: not yet
    EXPECT_EQ(heard.size(), 1u);
    frames(1);  // 0.5 s
    EXPECT_EQ(heard.size(), 2u);
    frames(25 * 3);
    EXPECT_EQ(heard.size(), 5u) << "one event per half second while the phone lies still";
    for (orientation o : heard) EXPECT_EQ(o, orientation::face_up);

    input().feed_orientation(orientation::landscape_left);
    frames(25);
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard.back(), orientation::landscape_left);
}

TEST_F(CheckMobileRotationTest, UnknownOrientationRaisesNothing) {
    std::vector<orientation> heard;
    listen(heard);
    input().feed_orientation(orientation::unknown);
    watcher();
    frames(60);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(CheckMobileRotation::orientation, orientation::unknown);
}

TEST_F(CheckMobileRotationTest, SubscriptionEndsWithItsSubscriber) {
    std::vector<orientation> gone_heard, kept_heard;
    listener* gone = listen(gone_heard);
    listen(kept_heard);
    watcher();
    frames();
    ASSERT_EQ(gone_heard.size(), 1u);
    rt().destroy(&gone->game_object());
    frames(50);
    EXPECT_EQ(gone_heard.size(), 1u) << "a destroyed subscriber hears nothing more";
    EXPECT_EQ(kept_heard.size(), 3u);
}

TEST_F(CheckMobileRotationTest, ClearingIsAliveOrDestroyingStopsThePolling) {
    std::vector<orientation> heard;
    listen(heard);
    CheckMobileRotation* w = watcher();
    frames();
    EXPECT_TRUE(CheckMobileRotation::isAlive);
    CheckMobileRotation::isAlive = false;  // a subscriber that has its answer
    frames(100);
    EXPECT_EQ(heard.size(), 1u);

    // Destroying the watcher drops every subscription; a fresh one polls again for new subscribers.
    rt().destroy(&w->game_object());
    frames();
    std::vector<orientation> later;
    listen(later);
    watcher();
    frames();
    EXPECT_TRUE(CheckMobileRotation::isAlive);
    EXPECT_EQ(heard.size(), 1u) << "the old subscription went with the old watcher";
    EXPECT_EQ(later.size(), 1u);
    std::vector<orientation> unowned;
    CheckMobileRotation::OnOrientationChange.subscribe(
        nullptr, [&unowned] { unowned.push_back(orientation::unknown); });
    rt().destroy(rt().find("Watcher"));
    frames(100);
    EXPECT_FALSE(CheckMobileRotation::isAlive);
    EXPECT_EQ(later.size(), 1u);
    EXPECT_TRUE(unowned.empty());
}

}  // namespace
}  // namespace mechanics_test
