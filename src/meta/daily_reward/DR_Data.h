// DR_Data: one day of the daily-reward strip — its button, backdrop, day label, amount label and the
// claimed marker. Templates write a day as {"Days": path, "innerImage": path, "dayText": path,
// "rewardvalue": path, "claimed": path}, paths from the template's root.
#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

struct DR_Data {
    engine::handle<engine::button> Days;
    engine::handle<engine::ui_image> innerImage;
    engine::handle<engine::ui_text> dayText;
    engine::handle<engine::ui_text> rewardvalue;
    engine::handle<engine::object> claimed;
};

template <>
struct engine::field_codec<DR_Data> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, DR_Data& v, const field_context& ctx);
};
