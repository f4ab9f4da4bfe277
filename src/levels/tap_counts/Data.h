// Data: the taps needed on one panel of level 141. Templates write a panel as {"maxCounter": n}.
#pragma once

#include "engine/core/field_codec.h"

struct Data {
    int maxCounter = 0;
};

template <>
struct engine::field_codec<Data> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, Data& v, const field_context& ctx);
};
