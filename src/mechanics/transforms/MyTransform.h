// MyTransform: one target pose of a TransformChange: local position, Euler angles in degrees (the game
// turns about z only) and local scale. In a template: {"position": [x, y], "rotation": z or [x, y, z],
// "scale": [x, y]}; a key left out keeps its default.
#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

struct MyTransform {
    engine::vec2 position{};
    engine::vec3 rotation{};
    engine::vec2 scale{1, 1};
};

template <>
struct engine::field_codec<MyTransform> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, MyTransform& v, const field_context& ctx);
};
