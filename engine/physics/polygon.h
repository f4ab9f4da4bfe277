// Plane polygon helpers for collider shapes: area, point inside, convex hull and triangulation.
// Polygons are lists of corners in order (either winding); nothing here knows about physics bodies.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline float cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for counter-clockwise corners.
float signed_area(const std::vector<vec2>& polygon);
// Even-odd rule; points on an edge may fall either way.
bool point_in_polygon(const std::vector<vec2>& polygon, vec2 p);
// Corners closer than `weld` are merged first. Counter-clockwise, without collinear corners; fewer
// than three corners when the points span no area.
std::vector<vec2> convex_hull(std::vector<vec2> points, float weld);
// True when every turn goes the same way (collinear corners allowed).
bool is_convex(const std::vector<vec2>& polygon);
// True when no two edges cross.
bool is_simple(const std::vector<vec2>& polygon);
// Splits a simple polygon into triangles (ear clipping). Empty when the outline crosses itself.
std::vector<std::array<vec2, 3>> triangulate(std::vector<vec2> polygon);

}  // namespace engine
