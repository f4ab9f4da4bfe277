// MobileNotification: the reward-reminder scheduler. The reward panels call SendNotification right after a
// claim (kind 0 daily reward, 1 spin wheel or play-time gift), and start-up schedules the daily-reward
// reminder and the evening motivational reminders of the month (kind 2). It posts on its own channel
// "channel_id" and keys every reminder by its notification id: a pending id is updated, a delivered one
// is cleared instead of being sent again. A single instance in `instance` that lives for the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/platform/notification_center.h"
#include "src/services/notifications/Noti_Data.h"

class MobileNotification : public engine::component {
public:
    static engine::handle<MobileNotification> instance;
    static constexpr const char* ChannelId = "channel_id";
    // The service keys these reminders at this base plus their id, so they never replace or cancel the
    // channel reminders, whose ids (0-41) overlap theirs (0-50).
    static constexpr int ServiceIdBase = 100;

    // Groups: 0 daily reward, 1 spin wheel, 2 motivational.
    std::vector<Noti_Data> NotiType;
    std::vector<std::string> Title, Des;
    bool DailyNoti = false, DailyManul = false, SpinManul = false, MotivManul = false;
    int DailyTime = 0, SpinTime = 0, MotivTime = 0;
    int CurentDay = 0;
    engine::local_time currentTime{}, schedule{}, startDate{}, notificationTime{};
    double timeSpan = 0;  // seconds
    int Day = 0;
    // The last notification built.
    std::optional<engine::notification_content> notification;
    int NoticId = 0;

    void SendNotification(int kind);
    void SendNoti(int kind);
    void AutoSet();

    void awake() override;
    void start() override;
    void on_application_focus(bool focused) override;
    void on_destroy() override;

private:
    engine::routine start_up();
    // Places the reminder NoticId of group g at `schedule`.
    void place(int group);
    // The notification for id with the pictures of `pictures`, firing at `schedule`; nullopt (logged)
    // when the id has no texts.
    std::optional<engine::notification_content> build(const Noti& pictures, int id);
    // The entries of a group; null (logged) for a group that does not exist or is empty.
    const std::vector<Noti>* group(int kind);
    engine::notification_center& center() const;
    void on_received();

    bool duplicate_ = false;
    bool listening_ = false;
    bool subscribed_ = false;
};
