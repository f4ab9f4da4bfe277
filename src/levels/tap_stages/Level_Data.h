// Level_Data: one stage of a tap sequence: the stage's picture (only the current one is shown) and the
// number of correct taps that completes it (0 for a stage that must be left untouched). Templates write
// a stage as {"stage": path, "tapsNeed": n}.
#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct Level_Data {
    engine::handle<engine::object> stage;
    int tapsNeed = 0;
};

template <>
struct engine::field_codec<Level_Data> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, Level_Data& v, const field_context& ctx);
};
