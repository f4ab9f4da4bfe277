/*
 * Turns the settings of each collider into a local_shape for the caller, with the offset added to
 * the points. Type, radius and points are all set on each call, so a local_shape can be reused
 * without values of the last collider showing through.
 */
#include "engine/physics/shape_colliders.h"

namespace engine {

namespace {
void offset_points(local_shape& out, local_shape::kind type, const std::vector<vec2>& points, vec2 offset) {
    out.type = type;
    out.radius = 0;
    out.points.assign(points.begin(), points.end());
    for (vec2& p : out.points) p += offset;
}
}  // namespace

void box_collider::shape_into(local_shape& out) const {
    vec2 h = size * 0.5f;
    out.type = local_shape::kind::polygon;
    out.radius = 0;
    out.points.resize(4);
    // Counter-clockwise for a positive size: size {2, 1} at offset {3, 0} gives (2, -0.5), (4,
    // -0.5), (4, 0.5), (2, 0.5).
    out.points[0] = offset + vec2{-h.x, -h.y};
    out.points[1] = offset + vec2{h.x, -h.y};
    out.points[2] = offset + vec2{h.x, h.y};
    out.points[3] = offset + vec2{-h.x, h.y};
}

void circle_collider::shape_into(local_shape& out) const {
    out.type = local_shape::kind::circle;
    out.points.assign(1, offset);
    out.radius = radius;
}

void polygon_collider::shape_into(local_shape& out) const {
    offset_points(out, local_shape::kind::polygon, points, offset);
}

void edge_collider::shape_into(local_shape& out) const {
    offset_points(out, local_shape::kind::polyline, points, offset);
}

}  // namespace engine
