/*
 * Schedules reminders through the engine's notification center from three groups of entries:
 * daily, spin and motivational. One instance lives on across scene loads; awake() settles which,
 * and start_up() registers the channel before it sends. SendNotification() and SendNoti() first
 * set the members `schedule` and NoticId, then place() reads both to cancel, update or send the
 * notification with id ServiceIdBase + NoticId. SendNotification() takes the daily and spin times
 * from the save data, while SendNoti() works its times out from the clock and the component's
 * fields. AutoSet() sends directly, without the status check in place().
 */
#include "src/services/notifications/MobileNotification.h"

#include <exception>

#include "engine/core/runtime.h"
#include "src/core/hud/game_calls.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/stored_time.h"
#include "src/services/notifications/local_dates.h"
#include "src/services/notifications/notification_texts.h"
#include "src/services/notifications/reminder_content.h"

engine::handle<MobileNotification> MobileNotification::instance;

namespace {

constexpr double start_delay_seconds = 3;
// These numbers index NotiType, so its groups must stay in this order.
constexpr int daily_group = 0, spin_group = 1, motivational_group = 2;
constexpr int daily_ids = 7;         // daily-reward reminder ids are 0..6
constexpr int first_spin_entry = 7;  // the spin pick starts at this entry
constexpr int motivational_hour = 20;
constexpr int auto_set_last_day = 13;
constexpr double auto_set_seconds = 20;
constexpr double trial_seconds = 30;

// 24 is allowed as well: SendNoti() uses SpinTime as a delay, and 24 * 3600 = 86400 s is one full
// day.
bool valid_hour(int h) {
    return h >= 0 && h <= 24;
}

// The entry of the group whose id is `id`, else the one at that position (wrapped into the group).
const Noti& pictures_for(const std::vector<Noti>& entries, int id) {
    for (const Noti& n : entries)
        if (n.Id == id) return n;
    return entries[static_cast<std::size_t>(mindbend::wrap_index(id, static_cast<int>(entries.size())))];
}

}  // namespace

void MobileNotification::awake() {
    if (instance && instance.get() != this) {
        // The flag keeps start() and on_application_focus() from acting if they still run on the
        // object being destroyed.
        duplicate_ = true;
        rt().destroy(&game_object());
        return;
    }
    instance = this;
    rt().dont_destroy_on_load(&game_object());
    mindbend::reminder_texts texts = mindbend::reward_reminder_texts();
    Title = std::move(texts.titles);
    Des = std::move(texts.bodies);
}

void MobileNotification::on_destroy() {
    // A destroyed duplicate must leave the handle on the surviving object.
    if (instance.get() == this) instance = {};
}

engine::notification_center& MobileNotification::center() const {
    return engine::notification_center::of(rt());
}

void MobileNotification::start() {
    if (duplicate_) return;
    engine::preferences& prefs = rt().prefs();
    if (!prefs.has_key(mindbend::pref::Noti)) {
        // With the key stored first, later launches skip this block, so the player is not asked
        // again whatever the answer was.
        prefs.set_int(mindbend::pref::Noti, 0);
        if (!center().permission_granted(mindbend::post_notifications_permission))
            center().request_permission(mindbend::post_notifications_permission);
    }
    start_routine(start_up());
}

engine::routine MobileNotification::start_up() {
    // The services layer starts asynchronously; the channel waits for it.
    co_await engine::wait_until([this] { return center().initialized(); });
    engine::notification_channel channel;
    channel.id = ChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::notification_importance::normal;
    channel.show_badge = false;
    channel.lights = false;
    channel.vibration = false;
    channel.can_bypass_dnd = false;
    channel.visibility = engine::lock_screen_visibility::private_;
    center().register_channel(channel);
    if (!subscribed_) {
        center().received().subscribe(this, [this](const engine::notification_entry&) { on_received(); });
        subscribed_ = true;
    }
    listening_ = true;
    co_await engine::wait_seconds(start_delay_seconds);
    // The spin group is not sent at start-up. An exception is logged here rather than leaving the
    // routine.
    try {
        SendNotification(daily_group);
        SendNotification(motivational_group);
    } catch (const std::exception& e) {
        rt().log().error(std::string("MobileNotification: start-up reminders failed: ") + e.what());
    }
}

void MobileNotification::on_received() {
    if (listening_) center().cancel_all_displayed();
}

void MobileNotification::on_application_focus(bool focused) {
    if (duplicate_) return;
    // Off while the game is out of focus, so reminders that arrive then stay displayed until focus
    // returns and clears them. It also stays off until start_up() has subscribed.
    listening_ = focused && subscribed_;
    if (focused) center().cancel_all_displayed();
}

const std::vector<Noti>* MobileNotification::group(int kind) {
    // The range test comes first so that NotiType is not indexed out of bounds. An empty group
    // gives null too, because callers wrap an index by the group's size.
    if (kind < 0 || kind >= static_cast<int>(NotiType.size()) || NotiType[kind].Notification.empty()) {
        rt().log().warn("MobileNotification: no reminder entries for kind " + std::to_string(kind));
        return nullptr;
    }
    return &NotiType[kind].Notification;
}

// `id` picks the texts, while `pictures` supplies only the images. The time comes from `schedule`,
// so the caller must set it before.
std::optional<engine::notification_content> MobileNotification::build(const Noti& pictures, int id) {
    if (id < 0 || id >= static_cast<int>(Title.size()) || id >= static_cast<int>(Des.size())) {
        rt().log().warn("MobileNotification: no texts for notification " + std::to_string(id));
        return std::nullopt;
    }
    return mindbend::reminder_content({Title[id], Des[id], pictures.Icon, pictures.Bg}, schedule,
                                      std::nullopt, mindbend::reminder_yellow);
}

void MobileNotification::place(int g) {
    const std::vector<Noti>* entries = group(g);
    if (!entries) return;
    engine::notification_center& c = center();
    const int service_id = ServiceIdBase + NoticId;
    const engine::notification_status status = c.status(service_id);
    // A reminder already delivered is only cancelled; this call schedules nothing in its place.
    if (status == engine::notification_status::delivered) {
        c.cancel(service_id);
        return;
    }
    // A pending id is updated with a notification made for that id (the last one built may be another's).
    auto built = build(pictures_for(*entries, NoticId), NoticId);
    if (!built) return;
    notification = built;
    if (status == engine::notification_status::scheduled)
        c.update_scheduled(*built, service_id, ChannelId);
    else
        c.send(*built, service_id, ChannelId);
}

void MobileNotification::SendNotification(int kind) {
    const engine::local_time now = rt().clock().now();
    Day = mindbend::weekday(now);
    if (kind < daily_group || kind > motivational_group) return;
    const std::vector<Noti>* entries = group(kind);
    if (!entries) return;
    const int n = static_cast<int>(entries->size());
    NoticId = (*entries)[mindbend::wrap_index(Day, n)].Id;
    SaveData* data = mindbend::save_data();

    if (kind == daily_group) {
        auto next = data ? mindbend::parse_stored_time(data->NextDR_LastClaimTime) : std::nullopt;
        if (!next || !mindbend::later(*next, now)) {
            center().cancel(ServiceIdBase + NoticId);
            return;
        }
        // `next` is only set when `data` exists, so the pointer can be used here. With 7 entries
        // and 6 rewards collected, position 7 wraps to the first entry.
        const int id =
            (*entries)[mindbend::wrap_index(static_cast<long long>(data->DR_RewardCollected) + 1, n)].Id;
        // An id of 7 or more would leave the daily range, so 0 is used instead.
        NoticId = id < daily_ids ? id : 0;
        schedule = *next;
        place(daily_group);
    } else if (kind == spin_group) {
        // With fewer entries than the spin ids need, the pick stays inside the group.
        const int r = n > first_spin_entry ? rt().rng().range(first_spin_entry, n) : rt().rng().range(0, n);
        // The upper end of the draw is exclusive: 10 entries give 7..9, and 5 entries give 0..4.
        NoticId = (*entries)[r].Id;
        auto next = data ? mindbend::parse_stored_time(data->NextSW_LastClaimTime) : std::nullopt;
        if (!next) {
            rt().log().info("MobileNotification: no spin time set, no spin reminder");
            return;
        }
        schedule = *next;
        place(spin_group);
    } else {
        currentTime = mindbend::at_time_of_day(now, 0, 0, 0);
        const unsigned month_days = mindbend::days_in_month(now);
        // place() runs once per remaining evening, so `schedule` is set anew each time. Called on
        // the 10th at 21:00, day 10's 20:00 is past and the first reminder placed is for day 11.
        for (unsigned day = 1; day <= month_days; ++day) {
            notificationTime = mindbend::on_day_of_month(now, day, motivational_hour, 0, 0);
            if (day <= 30) NoticId = (*entries)[mindbend::wrap_index(day - 1, n)].Id;
            // A day whose evening has passed is not scheduled: it would only fire at once.
            if (!mindbend::later(notificationTime, now)) continue;
            schedule = notificationTime;
            place(motivational_group);
        }
    }
}

// Works out `schedule` for one reminder, then has place() handle it with the entry that CurentDay
// points to. A switched-off kind or an hour out of range returns before anything is placed.
void MobileNotification::SendNoti(int kind) {
    const engine::local_time now = rt().clock().now();
    schedule = now;
    if (kind == motivational_group) {
        schedule = mindbend::add_seconds(now, trial_seconds);
        if (SaveData* data = mindbend::save_data())
            data->NextTR_LastClaimTime = mindbend::format_stored_time(schedule);
    } else if (kind == spin_group) {
        if (!SpinManul) return;
        if (!valid_hour(SpinTime)) {
            rt().log().warn("MobileNotification: SpinTime " + std::to_string(SpinTime) +
                            " is not an hour 0..24");
            return;
        }
        // SpinTime is a delay from now, so 3 gives 10800 s; DailyTime below is an hour of today's
        // date.
        schedule = mindbend::add_seconds(now, SpinTime * 3600.0);
    } else if (kind == daily_group) {
        if (!DailyNoti) return;
        if (DailyManul) {
            if (!valid_hour(DailyTime)) {
                rt().log().warn("MobileNotification: DailyTime " + std::to_string(DailyTime) +
                                " is not an hour 0..24");
                return;
            }
            schedule = mindbend::at_time_of_day(now, DailyTime, 0, 0);
        } else {
            currentTime = mindbend::at_time_of_day(now, 0, 0, 0);
            const engine::local_time midnight = mindbend::add_days(currentTime, 1);
            // At 21:30, with no clock change before midnight, this is 2.5 h = 9000 s.
            timeSpan = std::chrono::duration<double>(midnight.utc - now.utc).count();
            schedule = mindbend::add_seconds(now, timeSpan);
            // SendNotification() parses this field for the daily reminder, so it has to be in the
            // stored-time form.
            if (SaveData* data = mindbend::save_data())
                data->NextDR_LastClaimTime = mindbend::format_stored_time(schedule);
        }
    } else {
        return;
    }
    const std::vector<Noti>* entries = group(kind);
    if (!entries) return;
    NoticId = (*entries)[mindbend::wrap_index(CurentDay, static_cast<int>(entries->size()))].Id;
    place(kind);
}

void MobileNotification::AutoSet() {
    const int g = rt().rng().range(0, 3);
    // Day goes 0..13 and back to 0. SendNotification() overwrites the same member with the
    // weekday, so a call to it moves this count.
    Day = Day >= auto_set_last_day ? 0 : Day + 1;
    schedule = mindbend::add_seconds(rt().clock().now(), auto_set_seconds);
    const std::vector<Noti>* entries = group(g);
    if (!entries) return;
    // The day counter runs to 13 whatever the group's size; the entry stays inside the group.
    const Noti& entry = (*entries)[mindbend::wrap_index(Day, static_cast<int>(entries->size()))];
    NoticId = entry.Id;
    auto built = build(entry, NoticId);
    if (!built) return;
    notification = built;
    center().send(*built, ServiceIdBase + NoticId, ChannelId);
}
