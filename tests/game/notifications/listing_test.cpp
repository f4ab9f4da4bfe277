// The stored schedule as the listing shows it (the same text `mindbend --notifications` prints) at the
// points a player reaches: the first launch, a daily-reward claim and leaving the game.
#include <gmock/gmock.h>

#include "program/options.h"
#include "src/core/save/stored_time.h"
#include "src/services/notifications/MobileNotification.h"
#include "src/wiring/game_app.h"
#include "src/wiring/notification_listing.h"
#include "tests/game/notifications/reminders_fixture.h"

namespace reminders_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ScheduleListing : public reminders_fixture {
protected:
    std::string listing() {
        std::string error;
        auto text = engine::notification_center::listing_of(data.path(), &error);
        EXPECT_TRUE(text) << error;
        return text.value_or("");
    }
};

TEST_F(ScheduleListing, FirstLaunchDailyClaimAndLeaving) {
    open_menu("2026-03-10T09:30:00+01:00");
    run(3.2);  // the reward reminders follow 3 s after start-up
    const std::string first = listing();
    const std::vector<std::string> first_lines{
        "  dailyrewards \"Daily Reward\" \"Daily Rewards Notifications\" importance high",
        "  info \"Info\" \"Free Spin Or Perks Rewards Notifications\" importance high",
        "  motivational \"Motivational\" \"Motivational Notifications\" importance high",
        "  channel_id \"Default Channel\" \"Generic notifications\" importance default",
        // The daily cycle: 14 entries a day apart from tomorrow, at midnight, each every 14 days.
        "  14 [dailyrewards] 2026-03-11T00:00:00.0000000+01:00 every 14 days \"Daily Reward:\" \"🎁 Daily "
        "treat "
        "time! Log in now and claim your exclusive reward!\"",
        "  27 [dailyrewards] 2026-03-24T00:00:00.0000000+01:00 every 14 days \"Daily Joyful Oasis:\"",
        // The motivational cycle from tonight at 20:00.
        "  28 [motivational] 2026-03-10T20:00:00.0000000+01:00 every 14 days \"Motivational Prompt:\"",
        "  41 [motivational] 2026-03-23T20:00:00.0000000+01:00 every 14 days \"Epic Quest:\"",
        // The month's evening reward reminders from tonight, kept apart from the cycles' ids.
        "  130 [channel_id] 2026-03-10T20:00:00.0000000+01:00 once \"Need a breather?\" \"*🌿",
        "  142 [channel_id] 2026-03-22T20:00:00.0000000+01:00 once \"Need a breather?\" \"*🌿",
        "  150 [channel_id] 2026-03-31T20:00:00.0000000+01:00 once \"Legend Rising:\"",
    };
    for (auto& line : first_lines) EXPECT_THAT(first, HasSubstr(line));
    EXPECT_THAT(first, Not(HasSubstr("[dailyrewards] 2026-03-25"))) << "each entry once";

    // A daily-reward claim: the panel sets the next claim time and asks for its reminder.
    save().DR_RewardCollected = 0;
    save().NextDR_LastClaimTime = "2026-03-11T09:31:00.0000000+01:00";
    MobileNotification::instance->SendNotification(0);
    step(1, dt);  // the store is written at the end of the frame
    EXPECT_THAT(listing(),
                HasSubstr("  101 [channel_id] 2026-03-11T09:31:00.0000000+01:00 once \"Daily Dash for "
                          "Rewards:\" \"🏃 Dash in and grab your daily reward in Thinkvale!\""));

    // Leaving: the info reminder 6 hours later, on the motivational channel, with the first spin text.
    set_clock("2026-03-10T10:00:00+01:00");
    rt().send_application_focus(false);
    step(1, dt);
    const std::string left = listing();
    EXPECT_THAT(left,
                HasSubstr("  0 [motivational] 2026-03-10T16:00:00.0000000+01:00 once \"Spin for "
                          "Surprises:\" \"🔄 Spin the wheel for surprises! What will today's spin reveal\""));
    EXPECT_THAT(left, Not(HasSubstr("  1 [motivational]"))) << "one info reminder, re-timed, not a second";
}

TEST(NotificationsFlag, PrintsWhatARunOfTheGameScheduled) {
    mindbend::testing::temp_folder data;
    std::string error;
    auto run = mindbend::parse_options({"--headless", "--frames", "500", "--fixed-dt", "0.02", "--data-dir",
                                        data.path().string(), "--now", "2026-03-10T09:30:00+01:00"},
                                       &error);
    ASSERT_TRUE(run) << error;
    ASSERT_EQ(mindbend::run_game(*run), 0);

    auto print = mindbend::parse_options({"--notifications", "--data-dir", data.path().string()}, &error);
    ASSERT_TRUE(print) << error;
    EXPECT_TRUE(print->notifications);
    auto listing = mindbend::stored_notifications(*print, &error);
    ASSERT_TRUE(listing) << error;
    EXPECT_THAT(*listing, HasSubstr("  14 [dailyrewards] 2026-03-11T00:00:00.0000000+01:00 every 14 days"));
    EXPECT_THAT(*listing, HasSubstr("  130 [channel_id] 2026-03-10T20:00:00.0000000+01:00 once"));

    mindbend::testing::write_text(data.path() / "notifications.json", "{ damaged");
    EXPECT_FALSE(mindbend::stored_notifications(*print, &error));
    EXPECT_THAT(error, HasSubstr("not valid JSON"));
}

}  // namespace
}  // namespace reminders_test
