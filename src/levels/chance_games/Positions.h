// Positions: one hiding place of a gallery figure: where it waits out of sight and where it peeks out.
// A template writes it as {"hidePos": path, "peekPos": path}.
#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct Positions {
    engine::handle<engine::object> hidePos;
    engine::handle<engine::object> peekPos;
};

template <>
struct engine::field_codec<Positions> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, Positions& v, const field_context& ctx);
};
