// The directions a drag may be locked to. DragDriection serves DragInput, DragDirection the multi-touch
// drags; both share the same values. MoveDric picks the axis DrageMove keeps.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/field_codec.h"

enum class DragDriection : std::int32_t { Both, Up, Down, Left, Right, Left_Right, Up_Down };
enum class DragDirection : std::int32_t { Both, Up, Down, Left, Right, Left_Right, Up_Down };
enum class MoveDric : std::int32_t { Both, Horizental, Vertical };

template <>
struct engine::enum_names<DragDriection> {
    static constexpr std::array names{"Both", "Up", "Down", "Left", "Right", "Left_Right", "Up_Down"};
};
template <>
struct engine::enum_names<DragDirection> {
    static constexpr std::array names{"Both", "Up", "Down", "Left", "Right", "Left_Right", "Up_Down"};
};
template <>
struct engine::enum_names<MoveDric> {
    static constexpr std::array names{"Both", "Horizental", "Vertical"};
};
