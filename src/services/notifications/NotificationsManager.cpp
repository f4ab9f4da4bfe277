/*
 * Plans local reminders from three groups of entries and hands them to the notification center
 * under their entry ids. The repeating senders work out one fire time per entry and pass the list
 * to schedule_cycle, while the one-off senders let rotate pick the next entry. Preferences carry
 * the state between runs: the install time sets where a cycle begins, and a previous and a current
 * number per group drive the rotations. Channels are registered in start, which has to come before
 * the first send.
 */
#include "src/services/notifications/NotificationsManager.h"

#include <charconv>
#include <exception>

#include "engine/core/runtime.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/stored_time.h"
#include "src/services/notifications/install_time.h"
#include "src/services/notifications/local_dates.h"
#include "src/services/notifications/notification_texts.h"
#include "src/services/notifications/reminder_content.h"

engine::handle<NotificationsManager> NotificationsManager::Instance;

namespace {

constexpr int daily_group = 0, info_group = 1, motivational_group = 2;
constexpr int max_hour = 24;

// The channels share these settings and differ just in id, name and description.
engine::notification_channel reminder_channel(const char* id, const char* name, const char* description) {
    engine::notification_channel c;
    c.id = id;
    c.name = name;
    c.description = description;
    c.importance = engine::notification_importance::high;
    c.can_bypass_dnd = false;
    c.show_badge = true;
    c.lights = true;
    c.vibration = true;
    c.vibration_pattern = {0, 200, 50, 200};
    c.visibility = engine::lock_screen_visibility::private_;
    c.group = "";
    return c;
}

std::string when(const engine::local_time& t) {
    return mindbend::format_default_time(t);
}

}  // namespace

// ---- life cycle ----

void NotificationsManager::awake() {
    // The flag is set before the destroy request so that the start, enable and focus hooks stay
    // idle if they still run on the second copy.
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        rt().destroy(&game_object());
        return;
    }
    Instance = this;
    rt().dont_destroy_on_load(&game_object());
    // Titles and bodies set in the editor are replaced here. An entry's id indexes both lists, so
    // their order must match the ids.
    mindbend::reminder_texts texts = mindbend::channel_reminder_texts();
    notificationTitles = std::move(texts.titles);
    notificationDescriptions = std::move(texts.bodies);
}

void NotificationsManager::on_destroy() {
    // A second copy being destroyed must not clear the handle of the one in use.
    if (Instance.get() == this) Instance = {};
}

void NotificationsManager::on_enable() {
    if (duplicate_) return;
    // The subscription is made once and stays; enabling and disabling just flip listening_.
    // Subscribing on each enable would log a delivery several times.
    if (!subscribed_) {
        center().received().subscribe(this, [this](const engine::notification_entry&) {
            if (listening_) log("Notification Delivered");
        });
        subscribed_ = true;
    }
    listening_ = true;
}

void NotificationsManager::on_disable() {
    listening_ = false;
}

void NotificationsManager::start() {
    if (duplicate_) return;
    // The permission step comes first and also stores the install time. A standard exception from
    // one step skips the remaining ones and is logged, so start-up itself goes on.
    try {
        RequestNotificationPermission();
        RegisterNotificationChannels();
        if (testing) apply_testing_controls();
    } catch (const std::exception& e) {
        log(std::string("Notification set-up failed: ") + e.what());
    }
}

// Copies the on-screen controls into the settings, toggles first. A control that isn't assigned
// leaves its setting alone and doesn't stop the chain. With "abc" as the daily hour, the toggles
// have already taken effect but the two later hour fields are not read.
void NotificationsManager::apply_testing_controls() {
    SetDailyRewardNotificationsToggle();
    SetInfoNotificationsToggle();
    SetMotivationalNotificationsToggle();
    SetDailyRewardCustomNotificationTimeToggle();
    // A refused input ends the set-up there, as a failure of this step does.
    if (!SetDailyRewardHourValue() || !SetInfoAddHoursValue()) return;
    SetMotivationalHourValue();
}

void NotificationsManager::on_application_focus(bool focused) {
    // The hours are counted from the moment the player leaves: with 6 hours set, leaving at 14:00
    // places the reminder at 20:00.
    if (!duplicate_ && !focused) SendInfoNotifications();
}

// ---- helpers ----

engine::notification_center& NotificationsManager::center() const {
    return engine::notification_center::of(rt());
}

void NotificationsManager::log(const std::string& line) const {
    // The switch silences just these lines; warnings go straight to the runtime's log.
    if (showLogs) rt().log().info(line);
}

const std::vector<Notification>* NotificationsManager::group(int index) const {
    // A non-null result means at least one entry. Callers depend on that when they wrap numbers by
    // the group's size and index into it without another check. The pointer refers to the list
    // inside NotificationsData, so that list must not change while it is in use.
    if (index < 0 || index >= static_cast<int>(NotificationsData.size()) ||
        NotificationsData[index].Notification.empty())
        return nullptr;
    return &NotificationsData[index].Notification;
}

std::optional<engine::notification_content> NotificationsManager::build(
    const Notification& entry, const engine::local_time& fire, std::optional<double> repeat_days,
    std::optional<engine::color> accent) const {
    const int id = entry.Id;
    // The id comes from editor data, so it is checked against both lists before either is indexed.
    if (id < 0 || id >= static_cast<int>(notificationTitles.size()) ||
        id >= static_cast<int>(notificationDescriptions.size())) {
        rt().log().warn("NotificationsManager: no texts for notification " + std::to_string(id));
        return std::nullopt;
    }
    return mindbend::reminder_content(
        {notificationTitles[id], notificationDescriptions[id], entry.Icon, entry.Bg}, fire, repeat_days,
        accent);
}

engine::local_time NotificationsManager::install_time() {
    engine::preferences& prefs = rt().prefs();
    const engine::local_time now = rt().clock().now();
    // A readable value is returned as it is. In the other case the current time is stored as well
    // as returned, so later calls count from the same start instead of a new one each time.
    if (prefs.has_key(mindbend::pref::InstallTime)) {
        const std::string stored = prefs.get_string(mindbend::pref::InstallTime);
        if (auto t = mindbend::read_install_time(stored, now.offset_minutes)) {
            // A value in an older form is rewritten in the round-trip form.
            if (!mindbend::parse_stored_time(stored))
                prefs.set_string(mindbend::pref::InstallTime, mindbend::format_stored_time(*t));
            return *t;
        }
    }
    rt().log().warn("NotificationsManager: InstallTime missing or unreadable, counting from now");
    prefs.set_string(mindbend::pref::InstallTime, mindbend::format_stored_time(now));
    return now;
}

int NotificationsManager::day_index(int n) {
    // The group must not be empty. For example, 8 days after the install date a group of 3 gives
    // index 2.
    return mindbend::wrap_index(mindbend::days_between_dates(install_time(), rt().clock().now()), n);
}

std::optional<int> NotificationsManager::daily_hour() const {
    const int h = dailyRewardNotificationHourValue;
    if (h < 0 || h > max_hour) {
        rt().log().warn("NotificationsManager: dailyRewardNotificationHourValue " + std::to_string(h) +
                        " is not an hour 0..24");
        return std::nullopt;
    }
    // Hour 24 becomes 0 of the same date the caller chose, so it means the start of that day and
    // not its end.
    return h == max_hour ? 0 : h;
}

std::optional<int> NotificationsManager::motivational_hour() const {
    const int h = motivationalNotificationHourValue;
    if (h < 0 || h > max_hour) {
        rt().log().warn("NotificationsManager: motivationalNotificationHourValue " + std::to_string(h) +
                        " is not an hour 0..24");
        return std::nullopt;
    }
    return h;
}

int NotificationsManager::stored_number(const char* key, int n) {
    engine::preferences& prefs = rt().prefs();
    // The first read creates the key with 0. Wrapping covers a group that has shrunk since the
    // number was stored: 6 in a group of 4 is read as 2. The wrapped value is not written back
    // here.
    if (!prefs.has_key(key)) prefs.set_int(key, 0);
    return mindbend::wrap_index(prefs.get_int(key, 0), n);
}

void NotificationsManager::cancel_group(int index) {
    if (const auto* entries = group(index))
        for (const Notification& e : *entries) center().cancel(e.Id);
}

engine::notification_status NotificationsManager::GetNotificationStatus(int id) {
    return center().status(id);
}

// ---- permission and channels ----

void NotificationsManager::RequestNotificationPermission() {
    engine::preferences& prefs = rt().prefs();
    // The presence of the key, not its value, records that the player has been asked. It is
    // written before the request, so a refusal does not lead to another request on the next run.
    if (!prefs.has_key(mindbend::pref::Notification)) {
        prefs.set_int(mindbend::pref::Notification, 0);
        if (!center().permission_granted(mindbend::post_notifications_permission))
            center().request_permission(mindbend::post_notifications_permission);
    }
    // Written just when absent, since overwriting it on a later run would restart the day count
    // behind the cycles.
    if (!prefs.has_key(mindbend::pref::InstallTime))
        prefs.set_string(mindbend::pref::InstallTime, mindbend::format_stored_time(rt().clock().now()));
}

void NotificationsManager::RegisterNotificationChannels() {
    center().register_channel(
        reminder_channel(DailyRewardChannelId, "Daily Reward", "Daily Rewards Notifications"));
    center().register_channel(
        reminder_channel(InfoChannelId, "Info", "Free Spin Or Perks Rewards Notifications"));
    center().register_channel(
        reminder_channel(MotivationalChannelId, "Motivational", "Motivational Notifications"));
    log("Channels Registered");
}

// ---- the repeating cycles ----

void NotificationsManager::schedule_cycle(int index, const char* channel,
                                          const std::vector<engine::local_time>& fire_times,
                                          int first_entry) {
    const auto* entries = group(index);
    if (!entries) return;
    const int n = static_cast<int>(entries->size());
    // The first entry must already lie in 0..n-1, as it is used as an index unchecked. Starting at
    // 2 in a group of 3, the fire times go to entries 2, 0 and 1.
    int a = first_entry;
    for (const engine::local_time& fire : fire_times) {
        log(std::to_string(a));
        const Notification& entry = (*entries)[a];
        const int id = entry.Id;
        // A pending reminder still has the time and period of an earlier run, so it is removed
        // before the new one takes its id.
        if (GetNotificationStatus(id) == engine::notification_status::scheduled) {
            rt().log().info("Notification " + std::to_string(id) +
                            " Already Scheduled. Cancel It And Create New");
            center().cancel(id);
        }
        log("Notification " + std::to_string(id) + " Will Be Trigger At: " + when(fire));
        // The period is the group's size. With 3 entries on days 1, 2 and 3, the first returns on
        // day 4, which keeps it to one reminder a day. An id without texts is skipped and the walk
        // continues with the next entry.
        if (auto content = build(entry, fire, static_cast<double>(n), std::nullopt)) {
            center().send(*content, id, channel);
            log("Notification " + std::to_string(id) + " Sent.");
        }
        a = mindbend::wrap_index(a + 1, n);
    }
}

void NotificationsManager::SendDailyRewardNotificationsOnRepeat() {
    // Turning the group off also removes what earlier runs left pending; returning alone would let
    // those reminders keep repeating.
    if (!showDailyRewardNotifications) {
        log("Daily Reward Notifications Are Turned Off. Cancel Scheduled Notifications");
        cancel_group(daily_group);
        return;
    }
    const auto* entries = group(daily_group);
    if (!entries) return;
    const int n = static_cast<int>(entries->size());
    const engine::local_time now = rt().clock().now();
    const mindbend::local_fields install = mindbend::fields_of(install_time());
    // Empty means the reminders use the install's time of day. An hour outside the range returns
    // before a pending reminder is touched.
    std::optional<int> hour;
    if (setDailyRewardNotificationCustomTime) {
        hour = daily_hour();
        if (!hour) return;
    }
    std::vector<engine::local_time> fires;
    // Counting from 1 puts the first reminder on tomorrow's date. For a group of 3 on the 10th
    // with hour 24, the times are 00:00 on the 11th, 12th and 13th.
    for (int i = 1; i <= n; ++i) {
        const engine::local_time day = mindbend::add_days(now, i);
        fires.push_back(hour ? mindbend::at_time_of_day(day, *hour, 0, 0)
                             : mindbend::at_time_of_day(day, install.hour, install.minute, install.second));
    }
    // Today's day index goes to tomorrow's reminder, so on the install date itself the cycle opens
    // with entry 0.
    schedule_cycle(daily_group, DailyRewardChannelId, fires, day_index(n));
}

void NotificationsManager::SendMotivationalNotificationsOnRepeat() {
    if (!showMotivationalNotifications) {
        log("Motivational Notifications Are Turned Off. Cancel Scheduled Notifications");
        cancel_group(motivational_group);
        return;
    }
    const auto* entries = group(motivational_group);
    // Both are checked before scheduling starts, so a bad hour leaves the existing reminders as
    // they were.
    const std::optional<int> hour = motivational_hour();
    if (!entries || !hour) return;
    const int n = static_cast<int>(entries->size());
    const engine::local_time now = rt().clock().now();
    int first = day_index(n);
    // Today's slot has passed: the cycle starts tomorrow, with the entry after today's.
    engine::local_time base = now;
    // Comparing hours is enough because the slot is on the full hour. With 20 set, 19:59 still
    // gets today's 20:00, while 20:00 itself moves to tomorrow.
    if (mindbend::fields_of(now).hour >= *hour) {
        base = mindbend::add_days(now, 1);
        first = mindbend::wrap_index(first + 1, n);
    }
    std::vector<engine::local_time> fires;
    // Here the first reminder falls on the base date itself, hence i - 1.
    for (int i = 1; i <= n; ++i)
        fires.push_back(mindbend::at_time_of_day(mindbend::add_days(base, i - 1), *hour, 0, 0));
    schedule_cycle(motivational_group, MotivationalChannelId, fires, first);
}

// ---- the info reminder ----

void NotificationsManager::SendInfoNotifications() {
    if (!showInfoNotifications) return;
    const auto* entries = group(info_group);
    if (!entries) return;
    const int n = static_cast<int>(entries->size());
    engine::preferences& prefs = rt().prefs();
    // The previous number is the entry last scheduled, the current one the entry due next. In a
    // group of 3 both start at 0: the first call uses entry 0 and stores 0 and 1, and once that
    // reminder is no longer pending the next call uses entry 1 and stores 1 and 2.
    const int prev = stored_number(mindbend::pref::Info_NotificationPrevNumber, n);
    const int cur = stored_number(mindbend::pref::Info_NotificationCurrentNumber, n);
    int id = (*entries)[prev].Id;
    const engine::notification_status status = GetNotificationStatus(id);
    log("Info Notification Status: " + std::string(engine::notification_status_name(status)));
    const bool pending = status == engine::notification_status::scheduled;
    int entry = prev;
    // A pending reminder keeps its entry and both numbers and just gets a new time. Advancing here
    // would use up an entry on every loss of focus.
    if (!pending) {
        prefs.set_int(mindbend::pref::Info_NotificationPrevNumber, cur);
        id = (*entries)[cur].Id;
        prefs.set_int(mindbend::pref::Info_NotificationCurrentNumber, mindbend::wrap_index(cur + 1, n));
        entry = cur;
    }
    log(pending ? "Info Notification " + std::to_string(id) +
                      " Is Already Scheduled. Update New Time Of Current Scheduled Notification."
                : "Info Notification " + std::to_string(id) + ". Create New Notification.");
    const engine::local_time fire =
        mindbend::add_seconds(rt().clock().now(), infoNotificationTimeAddHoursValue * 3600.0);
    log("Info Notification Will Be Trigger At : " + when(fire));
    auto content = build((*entries)[entry], fire, std::nullopt, std::nullopt);
    if (!content) return;
    // The pending id is updated in place, so repeated focus losses push one reminder later instead
    // of stacking several.
    if (pending)
        center().update_scheduled(*content, id, MotivationalChannelId);
    else
        center().send(*content, id, MotivationalChannelId);
    log("Info Notification Schedule");
}

// ---- the one-off reminders ----

bool NotificationsManager::rotate(const char* prev_key, const char* cur_key, int n,
                                  const std::vector<Notification>& entries, const std::string& what, int& id,
                                  int& entry) {
    // Follows the same pair of numbers as the info reminder, but a pending reminder is left with
    // its old time. On a false return the id has been set while the entry has not, so callers must
    // stop there.
    engine::preferences& prefs = rt().prefs();
    const int prev = stored_number(prev_key, n);
    const int cur = stored_number(cur_key, n);
    id = entries[prev].Id;
    const engine::notification_status status = GetNotificationStatus(id);
    log(what + " Notification Status: " + std::string(engine::notification_status_name(status)));
    if (status == engine::notification_status::scheduled) {
        log(what + " Notification " + std::to_string(id) +
            " Is Already Scheduled. No Need To Scheduled New Notification.");
        return false;
    }
    // The numbers are stored before the caller builds the reminder. An entry without texts is
    // therefore passed over, and a later call goes on to the one after it.
    prefs.set_int(prev_key, cur);
    id = entries[cur].Id;
    prefs.set_int(cur_key, mindbend::wrap_index(cur + 1, n));
    entry = cur;
    return true;
}

void NotificationsManager::SendDailyRewardNotification() {
    if (!showDailyRewardNotifications) return;
    const auto* entries = group(daily_group);
    if (!entries) return;
    const engine::local_time installed = install_time();
    int id = 0, entry = 0;
    if (!rotate(mindbend::pref::DailyReward_NotificationPrevNumber,
                mindbend::pref::DailyReward_NotificationCurrentNumber, static_cast<int>(entries->size()),
                *entries, "Daily Reward", id, entry))
        return;
    log("Creating New Daily Reward " + std::to_string(id) + " Notification");
    // The new base is the stored time plus one day, and it is saved back so the next reminder
    // created builds on it. From 15:30 on the 1st it becomes 15:30 on the 2nd. Saving comes before
    // the custom hour is applied, so the stored time of day stays 15:30.
    engine::local_time fire = mindbend::add_seconds(installed, 24 * 3600.0);
    rt().prefs().set_string(mindbend::pref::InstallTime, mindbend::format_stored_time(fire));
    if (setDailyRewardNotificationCustomTime) {
        const std::optional<int> hour = daily_hour();
        if (!hour) return;
        fire = mindbend::at_time_of_day(fire, *hour, 0, 0);
    }
    log("Daily Reward Notification Will Be Trigger At : " + when(fire));
    if (auto content = build((*entries)[entry], fire, std::nullopt, mindbend::reminder_yellow)) {
        center().send(*content, id, DailyRewardChannelId);
        log("Daily Reward Notification Scheduled");
    }
}

void NotificationsManager::SendMotivationalNotifications() {
    if (!showMotivationalNotifications) return;
    const auto* entries = group(motivational_group);
    const std::optional<int> hour = motivational_hour();
    if (!entries || !hour) return;
    int id = 0, entry = 0;
    if (!rotate(mindbend::pref::Moti_NotificationPrevNumber, mindbend::pref::Moti_NotificationCurrentNumber,
                static_cast<int>(entries->size()), *entries, "Motivational", id, entry))
        return;
    log("Motivational Notification " + std::to_string(id) + ". Create New Notification.");
    const engine::local_time now = rt().clock().now();
    // The day is chosen by the same hour test as in the repeating cycle, but the entry does not
    // shift with it, because the rotation and not the date selects it.
    const engine::local_time day = mindbend::fields_of(now).hour >= *hour ? mindbend::add_days(now, 1) : now;
    const engine::local_time fire = mindbend::at_time_of_day(day, *hour, 0, 0);
    log("Motivational Notification Will Be Trigger At: " + when(fire));
    if (auto content = build((*entries)[entry], fire, std::nullopt, mindbend::reminder_yellow)) {
        center().send(*content, id, InfoChannelId);
        log("Motivational Notification Schedule");
    }
}

// ---- testing controls ----

void NotificationsManager::SetDailyRewardNotificationsToggle() {
    // The setting is read at the next send call; changing it here neither schedules nor cancels a
    // reminder.
    if (showDailyRewardNotificationsToggle)
        showDailyRewardNotifications = showDailyRewardNotificationsToggle->is_on;
}

void NotificationsManager::SetInfoNotificationsToggle() {
    if (showInfoNotificationsToggle) showInfoNotifications = showInfoNotificationsToggle->is_on;
}

void NotificationsManager::SetMotivationalNotificationsToggle() {
    if (showMotivationalNotificationsToggle)
        showMotivationalNotifications = showMotivationalNotificationsToggle->is_on;
}

void NotificationsManager::SetDailyRewardCustomNotificationTimeToggle() {
    if (setDailyRewardCustomNotificationTimeToggle)
        setDailyRewardNotificationCustomTime = setDailyRewardCustomNotificationTimeToggle->is_on;
}

bool NotificationsManager::read_hours(const engine::handle<engine::input_field>& input, int& out,
                                      const char* what) {
    // A missing input counts as accepted, so the caller's chain continues with the setting
    // unchanged.
    if (!input) return true;
    const std::string& text = input->text;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check is needed because parsing stops at the first character that doesn't fit: "7.5"
    // would otherwise pass as 7. Empty text, a leading space or plus sign, 25 and numbers too
    // large for an int are refused as well, and the output keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max_hour) {
        log(std::string(what) + ": \"" + text + "\" is not a whole number of hours 0..24");
        return false;
    }
    out = value;
    return true;
}

bool NotificationsManager::SetDailyRewardHourValue() {
    return read_hours(dailyRewardHourValue, dailyRewardNotificationHourValue, "dailyRewardHourValue");
}

bool NotificationsManager::SetInfoAddHoursValue() {
    // This is a distance from the moment of leaving, not a time of day, so 24 means a full day
    // later.
    return read_hours(infoAddHoursValue, infoNotificationTimeAddHoursValue, "infoAddHoursValue");
}

bool NotificationsManager::SetMotivationalHourValue() {
    return read_hours(motivationalHourValue, motivationalNotificationHourValue, "motivationalHourValue");
}
