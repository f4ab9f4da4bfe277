// NotificationsManager: the channel reminders that bring players back. It asks for the notification
// permission once, registers the "dailyrewards", "info" and "motivational" channels, schedules a repeating
// cycle of daily-reward reminders and one of evening motivational reminders (each entry of a group once,
// a day apart, repeating every group-size days), and on every loss of focus schedules or re-times the
// "info" reminder a few hours ahead. Every reminder is keyed by its notification id, so a run cancels and
// re-creates its ids instead of adding more. A single instance in `Instance` that lives for the run; the
// main menu drives the cycles once per run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/platform/notification_center.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/services/notifications/NotificationsData.h"

class NotificationsManager : public engine::component {
public:
    static engine::handle<NotificationsManager> Instance;
    static constexpr const char* DailyRewardChannelId = "dailyrewards";
    static constexpr const char* InfoChannelId = "info";
    static constexpr const char* MotivationalChannelId = "motivational";

    bool showLogs = true;
    bool showDailyRewardNotifications = true;
    bool showInfoNotifications = true;
    bool showMotivationalNotifications = true;
    bool setDailyRewardNotificationCustomTime = true;
    int dailyRewardNotificationHourValue = 24;  // 24 is midnight (0) when used
    int infoNotificationTimeAddHoursValue = 6;
    int motivationalNotificationHourValue = 20;
    // Groups: 0 daily reward, 1 info, 2 motivational.
    std::vector<::NotificationsData> NotificationsData;
    std::vector<std::string> notificationTitles, notificationDescriptions;
    bool testing = false;
    engine::handle<engine::toggle> showDailyRewardNotificationsToggle, showInfoNotificationsToggle,
        showMotivationalNotificationsToggle, setDailyRewardCustomNotificationTimeToggle;
    engine::handle<engine::input_field> dailyRewardHourValue, infoAddHoursValue, motivationalHourValue;

    void RequestNotificationPermission();
    void RegisterNotificationChannels();
    void SendDailyRewardNotificationsOnRepeat();
    void SendMotivationalNotificationsOnRepeat();
    void SendInfoNotifications();
    void SendDailyRewardNotification();
    void SendMotivationalNotifications();
    engine::notification_status GetNotificationStatus(int id);

    void SetDailyRewardNotificationsToggle();
    void SetInfoNotificationsToggle();
    void SetMotivationalNotificationsToggle();
    void SetDailyRewardCustomNotificationTimeToggle();
    // Each reads its input as a whole number of hours 0..24; anything else is logged and changes nothing.
    // False when the input was refused.
    bool SetDailyRewardHourValue();
    bool SetInfoAddHoursValue();
    bool SetMotivationalHourValue();

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_application_focus(bool focused) override;

private:
    engine::notification_center& center() const;
    void log(const std::string& line) const;
    // The entries of a group; null for a group the editor data lacks (or an empty one).
    const std::vector<Notification>* group(int index) const;
    // The notification of an entry (its id names the texts); nullopt (logged) for an id without texts.
    std::optional<engine::notification_content> build(const Notification& entry,
                                                      const engine::local_time& fire,
                                                      std::optional<double> repeat_days,
                                                      std::optional<engine::color> accent) const;
    // "InstallTime", stored now when absent or unreadable.
    engine::local_time install_time();
    // Whole days since the install date, as an entry index of a group of n.
    int day_index(int n);
    // The daily reminders' hour: the set hour with 24 as midnight; nullopt (logged) outside 0..24.
    std::optional<int> daily_hour() const;
    std::optional<int> motivational_hour() const;
    // A rotation's stored numbers, each kept inside the group.
    int stored_number(const char* key, int n);
    void cancel_group(int index);
    void schedule_cycle(int index, const char* channel, const std::vector<engine::local_time>& fire_times,
                        int first_entry);
    // The one-off reminders' rotation: false when the previous entry is still pending.
    bool rotate(const char* prev_key, const char* cur_key, int n, const std::vector<Notification>& entries,
                const std::string& what, int& id, int& entry);
    bool read_hours(const engine::handle<engine::input_field>& input, int& out, const char* what);
    void apply_testing_controls();

    bool duplicate_ = false;
    bool listening_ = false;
    bool subscribed_ = false;
};
