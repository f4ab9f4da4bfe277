// The part of an image that a fill amount shows, as triangles in unit coordinates ((0, 0) top-left,
// (1, 1) bottom-right), which are also the texture coordinates.
//
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 360: 0 bottom, 1 right,
// 2 top, 3 left, sweeping clockwise on screen unless told otherwise.
#pragma once

#include <array>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

enum class fill_method { horizontal, vertical, radial_360 };

template <>
struct enum_names<fill_method> {
    static constexpr std::array names{"horizontal", "vertical", "radial_360"};
};

struct fill_shape {
    std::vector<vec2> points;
    std::vector<int> indices;  // triangles

    float area() const;
};

fill_shape make_fill(fill_method method, int origin, float amount, bool clockwise);

}  // namespace engine
