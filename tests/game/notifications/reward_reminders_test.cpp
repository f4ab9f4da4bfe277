// The reward-reminder scheduler: the month of evening reminders placed at start-up, the daily-reward
// reminder after a claim, the spin reminder, how a pending or delivered id is re-placed, the tray on focus
// changes and the manual scheduling switches, each with the clock set.
#include <gmock/gmock.h>

#include "src/core/save/stored_time.h"
#include "src/services/notifications/MobileNotification.h"
#include "src/services/notifications/notification_texts.h"
#include "src/services/notifications/reminder_content.h"
#include "tests/game/notifications/reminders_fixture.h"

namespace reminders_test {
namespace {

using ::testing::HasSubstr;

// The helpers take the scheduler's own small ids, such as 30, and add the service's base
// themselves. Tests therefore compare ids that can be read straight from the reminder texts, and
// must add the base by hand only when they ask the center directly.
class RewardReminders : public reminders_fixture {
protected:
    // The pointer is dereferenced without a check, so a test calls start_at before its first use
    // of the scheduler.
    MobileNotification& scheduler() { return *MobileNotification::instance; }
    // The menu is open and the start-up reminders (3 s after the first frame) are placed.
    void start_at(const std::string& now) {
        open_menu(now);
        run(3.2);
    }
    // An entry's id includes this base while the title list is indexed without it, so subtract it
    // before looking up a text.
    static constexpr int base = MobileNotification::ServiceIdBase;
    // The reward reminder of id, which the service keys apart from the channel reminders.
    const engine::notification_entry* reward(int id) {
        const engine::notification_entry* e = pending(base + id);
        // A null entry passes here, because a missing reminder is an expected outcome in several
        // tests; the caller decides whether it is a failure.
        EXPECT_TRUE(!e || e->channel == MobileNotification::ChannelId);
        return e;
    }
    // A missing reminder becomes a fixed text instead of a failure, so one string comparison
    // covers both outcomes in the case tables.
    std::string fire_time(int id) {
        const engine::notification_entry* e = reward(id);
        return e ? engine::format_iso8601(e->content.fire_time) : "not scheduled";
    }
};

TEST_F(RewardReminders, StartUpPlacesTheRemainingEveningsOfTheMonth) {
    struct day_case {
        const char* now;
        std::vector<std::pair<int, const char*>> expected;  // id, fire time or "not scheduled"
    };
    // The id of an evening is 20 plus the day of the month: 10 March has 30, 29 March has 49, and
    // 30 March has 50, the last id. Evenings before the start-up day get nothing, which is why 29
    // and 46 are listed as missing.
    const std::vector<day_case> cases{
        // March has 31 days: the 31st keeps the 30th's id, so that reminder moves to the 31st.
        {"2026-03-10T09:30:00+01:00",
         {{29, "not scheduled"},
          {30, "2026-03-10T20:00:00.0000000+01:00"},
          {31, "2026-03-11T20:00:00.0000000+01:00"},
          {49, "2026-03-29T20:00:00.0000000+01:00"},
          {50, "2026-03-31T20:00:00.0000000+01:00"}}},
        // Tonight's slot has passed: it is not scheduled to fire at once.
        {"2026-03-10T21:00:00+01:00", {{30, "not scheduled"}, {31, "2026-03-11T20:00:00.0000000+01:00"}}},
        // February 2026 has 28 days.
        {"2026-02-27T10:00:00+00:00",
         {{46, "not scheduled"},
          {47, "2026-02-27T20:00:00.0000000+00:00"},
          {48, "2026-02-28T20:00:00.0000000+00:00"},
          {49, "not scheduled"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        // The saved notifications of the previous case go before the menu opens again. Both March
        // cases look at ids 30 and 31, so a leftover entry could pass for one placed by this
        // start.
        std::filesystem::remove(data.path() / engine::notification_center::file_name);
        start_at(c.now);
        for (auto [id, when] : c.expected) {
            SCOPED_TRACE(id);
            EXPECT_EQ(fire_time(id), when);
        }
        // The entry is picked by position in the table, so a new case has to list a scheduled id
        // second. Here these are 30, 31 and 47.
        const engine::notification_entry* e =
            reward(c.expected[1].first);  // each case schedules its second id
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->channel, "channel_id");
        EXPECT_EQ(e->content.title, scheduler().Title[e->id - base]);
        EXPECT_EQ(e->content.large_icon, "icon_motivational");
        EXPECT_EQ(e->content.big_picture, "picture_motivational");
        // Each evening has an entry of its own, so none of them repeats.
        EXPECT_FALSE(e->content.repeat_seconds);
        const engine::notification_channel* ch = center().channel("channel_id");
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->name, "Default Channel");
        EXPECT_EQ(ch->description, "Generic notifications");
    }
}

// The reminder's id is the collected count plus one, wrapped into the seven daily entries 0 to 6.
// A count of 5 gives 6, and 6 gives 7, which wraps to 0. A count of -3 gives -2, which has to
// become 5; a plain C++ remainder would stay negative and index outside the texts.
TEST_F(RewardReminders, DailyClaimSchedulesTheNextDaysReminder) {
    struct claim_case {
        const char* name;
        int collected;
        std::string next;  // NextDR_LastClaimTime
        int expected_id;   // -1: none
    };
    // The time is later than the start of the test, so a reminder is due; the last two cases
    // replace it with a past time and with a text that holds no time.
    const std::string tomorrow = "2026-03-11T09:30:00.0000000+01:00";
    const std::vector<claim_case> cases{
        {"first day claimed", 0, tomorrow, 1},
        {"fifth claim uses entry 6", 5, tomorrow, 6},
        {"the last day wraps to entry 0", 6, tomorrow, 0},
        {"a damaged day count stays inside the group", -3, tomorrow, 5},
        {"next claim time passed", 2, "2026-03-10T08:00:00.0000000+01:00", -1},
        {"next claim time unset", 2, "o", -1},
    };
    start_at("2026-03-10T09:30:00+01:00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running game, so the daily ids are emptied first; otherwise the
        // reminder of the previous case would be counted as well.
        for (int id = 0; id < 7; ++id) center().cancel(base + id);
        // Tuesday: the weekday entry's reminder, cancelled when no reminder is due.
        scheduler().SendNoti(0);
        save().DR_RewardCollected = c.collected;
        save().NextDR_LastClaimTime = c.next;
        scheduler().SendNotification(0);
        // Collecting all pending daily ids, not just the expected one, also catches the weekday
        // reminder if it survives under another id.
        std::vector<int> daily;
        for (int id = 0; id < 7; ++id)
            if (reward(id)) daily.push_back(id);
        // The marker -1 is no id, so the turn ends before it could be used to look up an entry or
        // a title.
        if (c.expected_id < 0) {
            EXPECT_TRUE(daily.empty()) << "a reminder was left for a reward that is claimable now";
            continue;
        }
        ASSERT_EQ(daily, std::vector<int>{c.expected_id});
        const engine::notification_entry* e = reward(c.expected_id);
        EXPECT_EQ(engine::format_iso8601(e->content.fire_time), tomorrow);
        EXPECT_EQ(e->content.title, scheduler().Title[c.expected_id]);
        EXPECT_EQ(e->content.accent, mindbend::reminder_yellow);
    }
}

TEST_F(RewardReminders, PendingIdsAreUpdatedWithTheirOwnTextsAndDeliveredOnesCleared) {
    start_at("2026-03-10T09:30:00+01:00");
    // One collected reward leads to entry 2, so both later calls address the same id.
    save().DR_RewardCollected = 1;
    save().NextDR_LastClaimTime = "2026-03-11T09:30:00.0000000+01:00";
    scheduler().SendNotification(0);
    ASSERT_TRUE(reward(2));
    // Another reminder is built in between; re-placing id 2 must not take its texts.
    scheduler().SpinManul = true;
    scheduler().SpinTime = 2;
    scheduler().CurentDay = 9;
    scheduler().SendNoti(1);
    ASSERT_TRUE(reward(9));
    // Only the claim time moves, from 09:30 to 12:00, while the collected count stays. The call
    // therefore meets id 2 while it is still pending and must update it in place.
    save().NextDR_LastClaimTime = "2026-03-11T12:00:00.0000000+01:00";
    scheduler().SendNotification(0);
    ASSERT_TRUE(reward(2));
    // The title is compared with the literal text of entry 2, so a text taken over from the spin
    // reminder would show.
    EXPECT_EQ(reward(2)->content.title, "Daily Delight Awaits:");
    EXPECT_EQ(engine::format_iso8601(reward(2)->content.fire_time), "2026-03-11T12:00:00.0000000+01:00");

    // Delivered (in the tray while the game was away): placing it again clears it instead.
    rt().send_application_focus(false);
    // One second past the new fire time, the next step delivers the reminder. Focus was taken away
    // first because a delivery during play would be cleared from the tray and would never be seen
    // as delivered.
    set_clock("2026-03-11T12:00:01+01:00");
    step(1, dt);
    ASSERT_EQ(center().status(base + 2), engine::notification_status::delivered);
    save().NextDR_LastClaimTime = "2026-03-12T12:00:00.0000000+01:00";
    scheduler().SendNotification(0);
    // Unknown means neither pending nor delivered: this call removed the old notification and did
    // not schedule the new time.
    EXPECT_EQ(center().status(base + 2), engine::notification_status::unknown);
}

TEST_F(RewardReminders, SpinReminderNeedsASpinTime) {
    start_at("2026-03-10T09:30:00+01:00");
    // Collects whichever ids of the spin group, 7 to 20, are pending. The test does not fix which
    // entry is used, only that there is exactly one, and takes the title to expect from the id it
    // finds.
    auto spin_ids = [&] {
        std::vector<int> ids;
        for (int id = 7; id <= 20; ++id)
            if (reward(id)) ids.push_back(id);
        return ids;
    };
    // The text "0" stands for a spin time that was never set, so nothing may be placed for it.
    save().NextSW_LastClaimTime = "0";
    scheduler().SendNotification(1);
    EXPECT_TRUE(spin_ids().empty()) << "an unset spin time was scheduled";
    save().NextSW_LastClaimTime = "2026-03-10T15:30:00.0000000+01:00";
    scheduler().SendNotification(1);
    auto ids = spin_ids();
    ASSERT_EQ(ids.size(), 1u);
    const engine::notification_entry* e = reward(ids[0]);
    EXPECT_EQ(engine::format_iso8601(e->content.fire_time), "2026-03-10T15:30:00.0000000+01:00");
    EXPECT_EQ(e->content.title, scheduler().Title[ids[0]]);
    EXPECT_EQ(e->content.large_icon, "icon_spin_wheel");
    scheduler().SendNotification(3);  // an unknown kind does nothing
    EXPECT_EQ(spin_ids(), ids);
}

TEST_F(RewardReminders, DeliveryShowsInTheGameAndFocusClearsTheTray) {
    // The start is half a minute before the 20:00 slot of id 30. The start-up run uses 3.2 s of
    // that, so the delivery falls well within the 40 s limit of the wait below.
    start_at("2026-03-10T19:59:30+01:00");
    ASSERT_TRUE(reward(30));
    ASSERT_TRUE(run_until([&] { return platform->current_toast() != nullptr; }, 40))
        << "a notification delivered while playing did not show";
    EXPECT_THAT(platform->current_toast()->text, HasSubstr("Need a breather?"));
    EXPECT_TRUE(center().displayed().empty()) << "received while playing, the tray is cleared";

    // Away: a delivery stays in the tray until the game has focus again.
    rt().send_application_focus(false);
    // One second after the next evening's slot, which is id 31 for the 11th. The clock is set
    // directly, so a single step is enough to deliver it.
    set_clock("2026-03-11T20:00:01+01:00");
    step(1, dt);
    EXPECT_EQ(center().status(base + 31), engine::notification_status::delivered);
    rt().send_application_focus(true);
    EXPECT_TRUE(center().displayed().empty());
}

TEST_F(RewardReminders, ManualSwitchesAndHoursAreChecked) {
    start_at("2026-03-10T09:30:00+01:00");
    struct manual_case {
        const char* name;
        int kind;
        bool on;
        int hour;
        const char* expected;  // fire time of id CurentDay's entry, or "not scheduled"
    };
    // A daily hour is a time of day, so 18 means 18:00 today. A spin hour is a distance from now,
    // so 4 means 09:30 plus four hours, 13:30. An hour outside the range places nothing, it is not
    // clamped.
    const std::vector<manual_case> cases{
        {"daily at a set hour", 0, true, 18, "2026-03-10T18:00:00.0000000+01:00"},
        {"daily hour out of range", 0, true, 25, "not scheduled"},
        {"daily switched off", 0, false, 18, "not scheduled"},
        {"spin after hours", 1, true, 4, "2026-03-10T13:30:00.0000000+01:00"},
        {"spin hours negative", 1, true, -1, "not scheduled"},
        {"spin switched off", 1, false, 4, "not scheduled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MobileNotification& s = scheduler();
        s.CurentDay = c.kind == 0 ? 3 : 12;
        const int id = c.kind == 0 ? 3 : 12;
        // Cases of one kind reuse the same id, so the reminder of the case before must go.
        // Otherwise "daily hour out of range" would still find the 18:00 entry.
        center().cancel(base + id);
        // The three switches move together, so an "off" row shows the result of all being off, not
        // the effect of one alone.
        s.DailyNoti = s.DailyManul = s.SpinManul = c.on;
        s.DailyTime = s.SpinTime = c.hour;
        // Setting the clock again makes the relative spin time exact, since the start-up run has
        // already moved it past 09:30:00.
        set_clock("2026-03-10T09:30:00+01:00");
        s.SendNoti(c.kind);
        EXPECT_EQ(fire_time(id), c.expected);
    }
    // Kind 2 tries the play-time gift reminder 30 s from now and moves the gift's time with it.
    scheduler().CurentDay = 40;  // beyond the group: wraps to entry 10
    // Taken before the call and without a step in between, so the reminder and the saved gift time
    // can be compared to the exact text.
    const std::string in_30_s = engine::format_iso8601(mindbend::add_seconds(rt().clock().now(), 30));
    scheduler().SendNoti(2);
    EXPECT_EQ(fire_time(31), in_30_s);
    EXPECT_EQ(save().NextTR_LastClaimTime, in_30_s);
}

TEST_F(RewardReminders, AutoSetStaysInsideEveryGroup) {
    start_at("2026-03-10T09:30:00+01:00");
    MobileNotification& s = scheduler();
    // The groups get different, very small sizes of 2, 1 and 3. An index that fits one group but
    // not another would soon lead outside, and the gaps between the ids make a wrong one visible.
    s.NotiType = {Noti_Data{{{"a", "b", 1}, {"a", "b", 2}}}, Noti_Data{{{"c", "d", 8}}},
                  Noti_Data{{{"e", "f", 22}, {"e", "f", 23}, {"e", "f", 24}}}};
    for (auto& g : s.NotiType)
        for (auto& n : g.Notification) center().cancel(base + n.Id);
    // More calls than the day limit of 13 checked below, so the counter has to stop or wrap during
    // the loop.
    for (int i = 0; i < 20; ++i) s.AutoSet();
    EXPECT_LE(s.Day, 13);
    std::vector<int> ids;
    // The map holds the channel reminders too, so entries are filtered by channel before the base
    // is taken off. Whatever is left after removing the groups' ids and the evening ids was
    // scheduled by mistake.
    for (auto& [id, e] : center().scheduled())
        if (e.channel == MobileNotification::ChannelId) ids.push_back(id - base);
    for (int id : {1, 2, 8, 22, 23, 24}) std::erase(ids, id);
    for (int id = 21; id <= 50; ++id) std::erase(ids, id);  // the month's evening reminders
    EXPECT_TRUE(ids.empty()) << "AutoSet scheduled an id from outside its groups";
}

// The ids index these lists directly, so 51 entries cover ids 0 to 50. A change in order or length
// would give reminders the wrong texts.
TEST(RewardReminderTexts, GroupsFollowTheChannelTexts) {
    const auto reward = mindbend::reward_reminder_texts();
    const auto channel = mindbend::channel_reminder_texts();
    ASSERT_EQ(reward.titles.size(), 51u);
    ASSERT_EQ(reward.bodies.size(), 51u);
    ASSERT_EQ(channel.titles.size(), 42u);
    ASSERT_EQ(channel.bodies.size(), 42u);
    struct row {
        int id;
        const char* title;
        const char* body_starts;
    };
    // The rows sample the daily, spin and evening groups. Ids 21, 33 and 45 lie 12 apart and share
    // the prompt's title.
    const std::vector<row> rows{
        {0, "Daily Reward:", "🎁 Daily treat time! Log in now and claim your exclusive reward in Thinkvale!"},
        {2, "Daily Delight Awaits:",
         "✨ Daily delight awaits you! Experience the joy of your daily reward in Thinkvale."},
        {7, "Spin for Surprises:", "🔄 Spin the wheel for surprises!"},
        {13, "Spin The Wheel:", "🎉 Feeling stuck? Take a spin for a helpful tip!"},
        {21, "Motivational Prompt:",
         "💪 Ready for a brain logic thrill? Show those levels who's boss in Thinkvale!"},
        {30, "Need a breather?", "*"},
        {33, "Motivational Prompt:", "💪"},
        {45, "Motivational Prompt:", "💪"},
        {50, "Legend Rising:", "👑"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(reward.titles[r.id], r.title);
        // A search backwards from position 0 can match only at the start, so this is a prefix
        // check; short rows such as "*" fix just the first characters.
        EXPECT_EQ(reward.bodies[r.id].rfind(r.body_starts, 0), 0u) << reward.bodies[r.id];
    }
    EXPECT_EQ(reward.bodies[36].find("Thinkvale"), std::string::npos) << "only the prompt names Thinkvale";
}

}  // namespace
}  // namespace reminders_test
