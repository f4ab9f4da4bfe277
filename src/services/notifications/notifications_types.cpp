#include "src/services/notifications/notifications_types.h"

#include "src/core/save/record_codec.h"
#include "src/services/notifications/MobileNotification.h"
#include "src/services/notifications/NotificationPanel.h"

template <>
struct engine::field_codec<Noti_Data> : mindbend::record_field_codec<Noti_Data> {};

namespace mindbend {

void register_notifications_types(engine::registry& types) {
    types.add<MobileNotification>("MobileNotification")
        .field("NotiType", &MobileNotification::NotiType)
        .field("DailyNoti", &MobileNotification::DailyNoti)
        .field("DailyManul", &MobileNotification::DailyManul)
        .field("SpinManul", &MobileNotification::SpinManul)
        .field("MotivManul", &MobileNotification::MotivManul)
        .field("DailyTime", &MobileNotification::DailyTime)
        .field("SpinTime", &MobileNotification::SpinTime)
        .field("MotivTime", &MobileNotification::MotivTime)
        .field("CurentDay", &MobileNotification::CurentDay)
        .op("SendNotification", &MobileNotification::SendNotification)
        .op("SendNoti", &MobileNotification::SendNoti)
        .op("AutoSet", &MobileNotification::AutoSet);
    types.add<NotificationPanel>("NotificationPanel")
        .field("coinsPos", &NotificationPanel::coinsPos)
        .field("targetPos", &NotificationPanel::targetPos)
        .field("notification_Panel", &NotificationPanel::notification_Panel)
        .field("notification_Canvas", &NotificationPanel::notification_Canvas)
        .op("HidePanel", &NotificationPanel::HidePanel);
}

}  // namespace mindbend
