// Directions: the way a stuck piece may slide out.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

enum class Directions : std::int32_t { up = 0, down = 1, left = 2, right = 3 };

template <>
struct engine::enum_names<Directions> {
    static constexpr std::array names{"up", "down", "left", "right"};
};

// The unit vector of a direction: (0, 1), (0, -1), (-1, 0) or (1, 0).
engine::vec2 direction_vector(Directions d);
