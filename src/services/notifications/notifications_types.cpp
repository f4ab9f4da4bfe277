/*
 * Binds the notification components' names to pointers to their members, so that fields and
 * operations can be reached by text. Two record types first get a field codec, then each component
 * is added with a chain of field and op calls. The strings are separate from the C++ identifiers:
 * renaming a member here needs only the pointer changed, while changing a string breaks whatever
 * data still uses the old one. A member that isn't listed cannot be reached through this
 * registration.
 */
#include "src/services/notifications/notifications_types.h"

#include "src/core/save/record_codec.h"
#include "src/services/notifications/MobileNotification.h"
#include "src/services/notifications/NotificationPanel.h"
#include "src/services/notifications/NotificationsManager.h"

// Gives Noti_Data a codec by inheriting the shared record codec. The specialisation stands at
// global scope because C++ allows it only in a namespace that encloses engine, so it cannot move
// into mindbend. It also has to come before any code that would instantiate the codec for this
// type, hence its place above the registrations.
template <>
struct engine::field_codec<Noti_Data> : mindbend::record_field_codec<Noti_Data> {};
// The same for NotificationsData, the record type; NotificationsManager also has a member with
// that name, registered below.
template <>
struct engine::field_codec<NotificationsData> : mindbend::record_field_codec<NotificationsData> {};

namespace mindbend {

// The member pointers are formed outside the classes, so everything registered must be publicly
// accessible. Overloading a registered operation can make its address ambiguous here.
void register_notifications_types(engine::registry& types) {
    // Spellings such as "CurentDay" and "DailyManul" are the registered keys; correcting them here
    // alone would no longer match data that uses them.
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
    // Several names differ only by a suffix or a word: showInfoNotifications and
    // showInfoNotificationsToggle, or dailyRewardNotificationHourValue and dailyRewardHourValue,
    // are separate members. Check that the string and the pointer agree when editing, since a
    // mismatched pair can still compile.
    types.add<NotificationsManager>("NotificationsManager")
        .field("showLogs", &NotificationsManager::showLogs)
        .field("showDailyRewardNotifications", &NotificationsManager::showDailyRewardNotifications)
        .field("showInfoNotifications", &NotificationsManager::showInfoNotifications)
        .field("showMotivationalNotifications", &NotificationsManager::showMotivationalNotifications)
        .field("setDailyRewardNotificationCustomTime",
               &NotificationsManager::setDailyRewardNotificationCustomTime)
        .field("dailyRewardNotificationHourValue", &NotificationsManager::dailyRewardNotificationHourValue)
        .field("infoNotificationTimeAddHoursValue", &NotificationsManager::infoNotificationTimeAddHoursValue)
        .field("motivationalNotificationHourValue", &NotificationsManager::motivationalNotificationHourValue)
        .field("NotificationsData", &NotificationsManager::NotificationsData)
        .field("testing", &NotificationsManager::testing)
        .field("showDailyRewardNotificationsToggle",
               &NotificationsManager::showDailyRewardNotificationsToggle)
        .field("showInfoNotificationsToggle", &NotificationsManager::showInfoNotificationsToggle)
        .field("showMotivationalNotificationsToggle",
               &NotificationsManager::showMotivationalNotificationsToggle)
        .field("setDailyRewardCustomNotificationTimeToggle",
               &NotificationsManager::setDailyRewardCustomNotificationTimeToggle)
        .field("dailyRewardHourValue", &NotificationsManager::dailyRewardHourValue)
        .field("infoAddHoursValue", &NotificationsManager::infoAddHoursValue)
        .field("motivationalHourValue", &NotificationsManager::motivationalHourValue)
        .op("RequestNotificationPermission", &NotificationsManager::RequestNotificationPermission)
        .op("RegisterNotificationChannels", &NotificationsManager::RegisterNotificationChannels)
        .op("SendDailyRewardNotificationsOnRepeat",
            &NotificationsManager::SendDailyRewardNotificationsOnRepeat)
        .op("SendMotivationalNotificationsOnRepeat",
            &NotificationsManager::SendMotivationalNotificationsOnRepeat)
        .op("SendInfoNotifications", &NotificationsManager::SendInfoNotifications)
        .op("SendDailyRewardNotification", &NotificationsManager::SendDailyRewardNotification)
        .op("SendMotivationalNotifications", &NotificationsManager::SendMotivationalNotifications)
        .op("SetDailyRewardNotificationsToggle", &NotificationsManager::SetDailyRewardNotificationsToggle)
        .op("SetInfoNotificationsToggle", &NotificationsManager::SetInfoNotificationsToggle)
        .op("SetMotivationalNotificationsToggle", &NotificationsManager::SetMotivationalNotificationsToggle)
        .op("SetDailyRewardCustomNotificationTimeToggle",
            &NotificationsManager::SetDailyRewardCustomNotificationTimeToggle)
        .op("SetDailyRewardHourValue", &NotificationsManager::SetDailyRewardHourValue)
        .op("SetInfoAddHoursValue", &NotificationsManager::SetInfoAddHoursValue)
        .op("SetMotivationalHourValue", &NotificationsManager::SetMotivationalHourValue);
    // HidePanel is the single operation exposed for this type; the other entries are fields.
    types.add<NotificationPanel>("NotificationPanel")
        .field("coinsPos", &NotificationPanel::coinsPos)
        .field("targetPos", &NotificationPanel::targetPos)
        .field("notification_Panel", &NotificationPanel::notification_Panel)
        .field("notification_Canvas", &NotificationPanel::notification_Canvas)
        .op("HidePanel", &NotificationPanel::HidePanel);
}

}  // namespace mindbend
