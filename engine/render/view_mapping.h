// How world points map to a target's pixels through an orthographic view: the view's centre lands in the
// middle of the target, world y points up and pixel y points down.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct view_mapping {
    vec2 center;         // world point at the target's centre
    float rotation = 0;  // degrees the view is turned by
    float pixels_per_unit = 100;
    vec2 target_px{1080, 1920};  // the target's size in pixels

    vec2 to_pixels(vec2 world) const {
        vec2 d = rotate(world - center, -rotation) * pixels_per_unit;
        return {target_px.x * 0.5f + d.x, target_px.y * 0.5f - d.y};
    }
    vec2 to_world(vec2 px) const {
        vec2 d{(px.x - target_px.x * 0.5f) / pixels_per_unit, (target_px.y * 0.5f - px.y) / pixels_per_unit};
        return rotate(d, rotation) + center;
    }
};

}  // namespace engine
