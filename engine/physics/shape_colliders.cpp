#include "engine/physics/shape_colliders.h"

namespace engine {

local_shape box_collider::shape() const {
    vec2 h = size * 0.5f;
    return {local_shape::kind::polygon,
            {offset + vec2{-h.x, -h.y}, offset + vec2{h.x, -h.y}, offset + vec2{h.x, h.y},
             offset + vec2{-h.x, h.y}},
            0};
}

local_shape circle_collider::shape() const {
    return {local_shape::kind::circle, {offset}, radius};
}

local_shape polygon_collider::shape() const {
    local_shape s{local_shape::kind::polygon, points, 0};
    for (vec2& p : s.points) p += offset;
    return s;
}

local_shape edge_collider::shape() const {
    local_shape s{local_shape::kind::polyline, points, 0};
    for (vec2& p : s.points) p += offset;
    return s;
}

}  // namespace engine
