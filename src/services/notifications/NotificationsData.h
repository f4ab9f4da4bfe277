// The channel reminders' editor data: a labelled group of entries, each with a label, a large icon, a big
// picture and the notification id (which is also the index of its title and body).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/record.h"

struct Notification {
    std::string Name;
    std::string Icon;
    std::string Bg;
    int Id = 0;
};

struct NotificationsData {
    std::string notificationType;
    std::vector<::Notification> Notification;
};

template <>
struct engine::record_traits<Notification> {
    static constexpr auto fields = std::make_tuple(
        engine::record_field("Name", &Notification::Name), engine::record_field("Icon", &Notification::Icon),
        engine::record_field("Bg", &Notification::Bg), engine::record_field("Id", &Notification::Id));
};

template <>
struct engine::record_traits<NotificationsData> {
    static constexpr auto fields =
        std::make_tuple(engine::record_field("notificationType", &NotificationsData::notificationType),
                        engine::record_field("Notification", &NotificationsData::Notification));
};
