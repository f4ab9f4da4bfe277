// The reward reminders' editor data: a group of entries, each a large icon, a big picture and the
// notification id (which is also the index of its title and body).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/record.h"

struct Noti {
    std::string Icon;
    std::string Bg;
    int Id = 0;
};

struct Noti_Data {
    std::vector<Noti> Notification;
};

template <>
struct engine::record_traits<Noti> {
    static constexpr auto fields =
        std::make_tuple(engine::record_field("Icon", &Noti::Icon), engine::record_field("Bg", &Noti::Bg),
                        engine::record_field("Id", &Noti::Id));
};

template <>
struct engine::record_traits<Noti_Data> {
    static constexpr auto fields =
        std::make_tuple(engine::record_field("Notification", &Noti_Data::Notification));
};
