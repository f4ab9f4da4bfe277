// The channel reminders with the clock set: the daily and motivational cycles on a later day and after the
// evening slot, the info reminder re-timed and rotated on leaving, the switches that cancel, the one-off
// reminders, and the stored values they read (install time, rotation numbers, hour inputs) when they are
// odd or damaged.
#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/stored_time.h"
#include "src/services/notifications/MobileNotification.h"
#include "src/services/notifications/NotificationsManager.h"
#include "src/services/notifications/reminder_content.h"
#include "tests/game/notifications/reminders_fixture.h"

namespace reminders_test {
namespace {

namespace pref = mindbend::pref;

// Drives the notifications manager by moving the wall clock and launching again over one data
// folder, then reads back what the notification center holds for an id. A test usually opens the
// menu first, which schedules the cycles, then changes prefs, switches or the clock and triggers
// scheduling again, by a direct call or by losing focus. The ids fall in blocks of 14: info from
// 0, daily from 14, motivational from 28. So an expected id shows which entry was picked, and its
// time shows when the cycle was taken to begin.
class ChannelReminders : public reminders_fixture {
protected:
    NotificationsManager& manager() { return *NotificationsManager::Instance; }
    // Gives the fire time as ISO text. A missing id gives "not scheduled" instead of a null
    // access, so the tests can compare against that text to assert absence.
    std::string fire(int id) {
        const engine::notification_entry* e = pending(id);
        return e ? engine::format_iso8601(e->content.fire_time) : "not scheduled";
    }
    std::string channel(int id) {
        const engine::notification_entry* e = pending(id);
        return e ? e->channel : "";
    }
    // The clock has to move before focus is lost, because the info reminder's six hours are
    // counted from the time of leaving. No frame is stepped here, so a reminder that has fallen
    // due is not delivered by this helper itself.
    void leave_at(const std::string& when) {
        set_clock(when);
        rt().send_application_focus(false);
        rt().send_application_focus(true);
    }
};

// Checks that the entry picked depends on whole calendar days since the install day, modulo 14.
// The daily cycle begins tomorrow at midnight with 14 + days mod 14. The motivational cycle begins
// tonight at 20:00 with 28 + days mod 14, or tomorrow with the next entry once 20:00 has passed.
// Sixteen days on, 16 mod 14 = 2 gives ids 16 and 30. With the clock four days before the install
// day, -4 has to wrap to 10, giving 24 and 38, not a negative index.
TEST_F(ChannelReminders, CyclesStartFromTheInstallDay) {
    struct cycle_case {
        const char* name;
        const char* first_run;     // an earlier run that stored the install time (or none)
        const char* install_text;  // an "InstallTime" written before this run (or none)
        const char* now;
        // Pairs of id and fire time. The first pair must be a daily entry, because the loop also
        // checks that entry's channel and repeat interval.
        std::vector<std::pair<int, const char*>> expected;
    };
    const std::vector<cycle_case> cases{
        {"first launch: midnight and tonight",
         nullptr,
         nullptr,
         "2026-03-10T09:30:00+01:00",
         {{14, "2026-03-11T00:00:00.0000000+01:00"},
          {27, "2026-03-24T00:00:00.0000000+01:00"},
          {28, "2026-03-10T20:00:00.0000000+01:00"},
          {41, "2026-03-23T20:00:00.0000000+01:00"}}},
        {"a day later after 20:00: the next entries, the evening one from tomorrow",
         "2026-03-10T09:30:00+01:00",
         nullptr,
         "2026-03-11T21:00:00+01:00",
         {{15, "2026-03-12T00:00:00.0000000+01:00"},
          {14, "2026-03-25T00:00:00.0000000+01:00"},
          {30, "2026-03-12T20:00:00.0000000+01:00"},
          {29, "2026-03-25T20:00:00.0000000+01:00"}}},
        {"16 days later: the index wraps around the 14 entries",
         "2026-03-10T09:30:00+01:00",
         nullptr,
         "2026-03-26T08:00:00+01:00",
         {{16, "2026-03-27T00:00:00.0000000+01:00"}, {30, "2026-03-26T20:00:00.0000000+01:00"}}},
        {"the clock set back before the install day",
         "2026-03-10T09:30:00+01:00",
         nullptr,
         "2026-03-06T08:00:00+01:00",
         {{24, "2026-03-07T00:00:00.0000000+01:00"}, {38, "2026-03-06T20:00:00.0000000+01:00"}}},
        {"an install time in the plain form of older builds",
         nullptr,
         "03/08/2026 07:15:00",
         "2026-03-10T09:30:00+01:00",
         {{16, "2026-03-11T00:00:00.0000000+01:00"}}},
        {"an unreadable install time counts from today",
         nullptr,
         "yesterday-ish",
         "2026-03-10T09:30:00+01:00",
         {{14, "2026-03-11T00:00:00.0000000+01:00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and one folder, so the state stored by the previous case is
        // removed before the next first run.
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        // A complete earlier run, which stores its own install time. The later launch over the
        // same folder then counts its days from that time.
        if (c.first_run) open_menu(c.first_run);
        if (c.install_text) {
            // Launches without stepping a frame, just to reach the prefs. The text is flushed to
            // disk so that the next launch, which builds a new runtime, reads it during start-up.
            launch(c.now);
            rt().prefs().set_string(pref::InstallTime, c.install_text);
            rt().prefs().flush();
        }
        open_menu(c.now);
        for (auto [id, when] : c.expected) {
            SCOPED_TRACE(id);
            EXPECT_EQ(fire(id), when);
        }
        const int first = c.expected.front().first;
        EXPECT_EQ(channel(first), "dailyrewards");
        ASSERT_TRUE(pending(first));
        // Each entry repeats after the whole group of 14 has had its day, 1,209,600 seconds, so
        // entries a day apart never share a day.
        EXPECT_EQ(*pending(first)->content.repeat_seconds, 14 * 86400.0);
        EXPECT_TRUE(mindbend::parse_stored_time(rt().prefs().get_string(pref::InstallTime)))
            << "InstallTime is kept in the round-trip form";
    }
}

TEST_F(ChannelReminders, PermissionIsAskedOnceEvenWhenRefused) {
    // Uses launch rather than open_menu, since the refusal has to be set before the first start-up
    // frame asks for the permission.
    launch("2026-03-10T09:30:00+01:00");
    center().set_grant_on_request(false);
    run(0.2);
    // The default of -1 tells a stored refusal (0) apart from a key that was never written.
    EXPECT_EQ(rt().prefs().get_int(pref::Notification, -1), 0);
    EXPECT_EQ(rt().prefs().get_int(pref::Noti, -1), 0);
    const int asked = center().permission_requests(mindbend::post_notifications_permission);
    EXPECT_EQ(asked, 2) << "each scheduler asks once while the permission is refused";
    // The second run has a new notification center, yet its request count must still equal the
    // first run's, so the count carries over between runs and does not grow.
    open_menu("2026-03-11T09:30:00+01:00");
    EXPECT_EQ(center().permission_requests(mindbend::post_notifications_permission), asked)
        << "a later run never asks again";
    EXPECT_FALSE(center().permission_granted(mindbend::post_notifications_permission));
}

// Follows one info reminder through re-timing, delivery and rotation. While entry 0 is pending,
// leaving again moves it from 16:00 to 18:00 and leaves entry 1 unscheduled. Once it has been
// delivered, the next departure takes entry 1 and the stored numbers move on to 1 and 2.
TEST_F(ChannelReminders, LeavingRetimesTheInfoReminderUntilItIsDelivered) {
    open_menu("2026-03-10T09:30:00+01:00");
    leave_at("2026-03-10T10:00:00+01:00");
    EXPECT_EQ(fire(0), "2026-03-10T16:00:00.0000000+01:00");
    EXPECT_EQ(channel(0), "motivational");
    leave_at("2026-03-10T12:00:00+01:00");
    EXPECT_EQ(fire(0), "2026-03-10T18:00:00.0000000+01:00")
        << "the same reminder, six hours after leaving again";
    EXPECT_EQ(fire(1), "not scheduled");

    rt().send_application_focus(false);
    // One second past the 18:00 fire time, so the single frame that follows finds the reminder
    // due.
    set_clock("2026-03-10T18:00:01+01:00");
    step(1, dt);  // delivered while away
    leave_at("2026-03-10T19:00:00+01:00");
    EXPECT_EQ(fire(1), "2026-03-11T01:00:00.0000000+01:00") << "after delivery the next entry";
    EXPECT_EQ(rt().prefs().get_int(pref::Info_NotificationPrevNumber), 1);
    EXPECT_EQ(rt().prefs().get_int(pref::Info_NotificationCurrentNumber), 2);

    // A rotation number stored by a build with a larger group stays inside this one.
    center().cancel(1);
    rt().prefs().set_int(pref::Info_NotificationPrevNumber, 30);
    rt().prefs().set_int(pref::Info_NotificationCurrentNumber, 40);
    leave_at("2026-03-10T20:00:00+01:00");
    EXPECT_EQ(fire(12), "2026-03-11T02:00:00.0000000+01:00");
}

TEST_F(ChannelReminders, SwitchedOffCyclesCancelTheirIds) {
    open_menu("2026-03-10T09:30:00+01:00");
    run(3.2);  // the reward reminders too
    ASSERT_TRUE(pending(14) && pending(28));
    NotificationsManager& m = manager();
    m.showDailyRewardNotifications = m.showMotivationalNotifications = m.showInfoNotifications = false;
    // Calling the schedulers with their switches off has to remove what they scheduled earlier,
    // not just skip new entries. The info switch is exercised by leaving, which would otherwise
    // schedule entry 0.
    m.SendDailyRewardNotificationsOnRepeat();
    m.SendMotivationalNotificationsOnRepeat();
    leave_at("2026-03-10T10:00:00+01:00");
    for (int id = 0; id <= 41; ++id) EXPECT_FALSE(pending(id)) << id;
    EXPECT_TRUE(pending(MobileNotification::ServiceIdBase + 30))
        << "the reward reminders are not the cycles'";
}

TEST_F(ChannelReminders, CustomTimeOffUsesTheInstallTimeOfDay) {
    open_menu("2026-03-10T09:30:00+01:00");
    // With the custom hour off, the cycle keeps its days but takes the install time's 09:30
    // instead of midnight. Only the prefix is compared, because the install time is stored during
    // start-up and may carry a fraction of a second.
    manager().setDailyRewardNotificationCustomTime = false;
    manager().SendDailyRewardNotificationsOnRepeat();
    EXPECT_THAT(fire(14), ::testing::StartsWith("2026-03-11T09:30:00"));
    EXPECT_THAT(fire(27), ::testing::StartsWith("2026-03-24T09:30:00"));
}

TEST_F(ChannelReminders, OneOffRemindersRotateAndWaitForThePendingOne) {
    open_menu("2026-03-10T21:00:00+01:00");
    NotificationsManager& m = manager();
    // Opening the menu has already filled both cycles. They are cleared so that the one-off calls
    // find nothing pending and the times read below are their own.
    for (int id = 14; id <= 41; ++id) center().cancel(id);
    m.SendDailyRewardNotification();
    // InstallTime + 24 h, at midnight (hour 24); InstallTime moves on by a day.
    EXPECT_EQ(fire(14), "2026-03-11T00:00:00.0000000+01:00");
    EXPECT_EQ(channel(14), "dailyrewards");
    EXPECT_EQ(pending(14)->content.accent, mindbend::reminder_yellow);
    EXPECT_THAT(rt().prefs().get_string(pref::InstallTime), ::testing::StartsWith("2026-03-11T21:00:00"));
    m.SendDailyRewardNotification();
    EXPECT_EQ(fire(15), "not scheduled") << "the pending one is kept";
    // The refused second call must leave the rotation number alone, or an entry would be skipped
    // the next time.
    EXPECT_EQ(rt().prefs().get_int(pref::DailyReward_NotificationCurrentNumber), 1);

    m.SendMotivationalNotifications();  // after 20:00: tomorrow evening, on the info channel
    EXPECT_EQ(fire(28), "2026-03-11T20:00:00.0000000+01:00");
    EXPECT_EQ(channel(28), "info");
}

// Checks that an hour is accepted from 0 to 24 inclusive and only when the whole text is a number,
// so "7h" and the empty text are refused. A refusal returns false and leaves the earlier value in
// place.
TEST_F(ChannelReminders, HourInputsAreChecked) {
    open_menu("2026-03-10T09:30:00+01:00");
    NotificationsManager& m = manager();
    engine::object* o = rt().create_object("Inputs");
    auto* daily = o->add_component<engine::input_field>();
    auto* info = o->add_component<engine::input_field>();
    auto* toggle = o->add_component<engine::toggle>();
    m.dailyRewardHourValue = daily;
    m.infoAddHoursValue = info;
    m.showInfoNotificationsToggle = toggle;
    struct input_case {
        const char* text;
        bool accepted;
        int value;
    };
    const std::vector<input_case> cases{{"7", true, 7},   {"24", true, 24}, {"0", true, 0},
                                        {"25", false, 0}, {"-1", false, 0}, {"abc", false, 0},
                                        {"7h", false, 0}, {"", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set again for each case to 5, which no accepted input uses, so an unchanged value can be
        // told from a newly written one.
        m.dailyRewardNotificationHourValue = 5;
        daily->text = c.text;
        EXPECT_EQ(m.SetDailyRewardHourValue(), c.accepted);
        EXPECT_EQ(m.dailyRewardNotificationHourValue, c.accepted ? c.value : 5);
    }
    toggle->is_on = false;
    m.SetInfoNotificationsToggle();
    EXPECT_FALSE(m.showInfoNotifications);
    daily->text = "18";
    m.SetDailyRewardHourValue();
    // Scheduling again replaces the midnight entry under the same id: 14 stays on 11 March and
    // moves to 18:00.
    m.SendDailyRewardNotificationsOnRepeat();
    EXPECT_EQ(fire(14), "2026-03-11T18:00:00.0000000+01:00");
}

}  // namespace
}  // namespace reminders_test
