/*
 * Builds the visible part of a partly filled image inside the unit square. Straight fills are a
 * single quad, and a radial fill is a fan of triangles around the centre whose rim follows the
 * square's edge. An amount of 0 gives an empty shape, and a full one gives the whole quad for any
 * method.
 */
#include "engine/ui/ui_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

fill_shape quad(float u0, float v0, float u1, float v1) {
    return {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, {0, 1, 2, 0, 2, 3}};
}

// Where a ray from the centre at `degrees` (y down: growing angles turn clockwise) leaves the unit square.
vec2 edge_point(float degrees) {
    float r = degrees * deg_to_rad;
    vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component stretches it to 0.5, which lands on the edge: 45 degrees
    // gives (1, 1).
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return vec2{0.5f, 0.5f} + d * (0.5f / m);
}

}  // namespace

float fill_shape::area() const {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        // The absolute value makes the winding irrelevant, as it differs between clockwise and
        // counterclockwise fills.
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

fill_shape make_fill(fill_method method, int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    if (amount >= 1) return quad(0, 0, 1, 1);
    switch (method) {
        case fill_method::horizontal:
            return origin == 1 ? quad(1 - amount, 0, 1, 1) : quad(0, 0, amount, 1);
        case fill_method::vertical:
            return origin == 1 ? quad(0, 0, 1, amount) : quad(0, 1 - amount, 1, 1);
        case fill_method::radial_360:
            break;
    }
    static constexpr float start_of[4] = {90, 0, 270, 180};  // bottom, right, top, left
    float start = start_of[std::clamp(origin, 0, 3)];
    float sweep = amount * 360;
    float dir = clockwise ? 1.0f : -1.0f;

    fill_shape s;
    s.points.push_back({0.5f, 0.5f});
    s.points.push_back(edge_point(start));
    std::vector<float> corners;
    for (float c : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Corner angles become distances along the sweep. Half a clockwise fill from the bottom
        // starts at 90 and sweeps 180, so the corners at 135 and 225 are kept as 45 and 135.
        float off = wrap_degrees((c - start) * dir);
        if (off > 0 && off < sweep) corners.push_back(off);
    }
    // The fan needs its rim in sweep order, which the fixed list of corners does not follow for
    // each start and direction.
    std::sort(corners.begin(), corners.end());
    for (float off : corners) s.points.push_back(edge_point(start + off * dir));
    s.points.push_back(edge_point(start + sweep * dir));
    for (int i = 1; i + 1 < static_cast<int>(s.points.size()); ++i) {
        s.indices.push_back(0);
        s.indices.push_back(i);
        s.indices.push_back(i + 1);
    }
    return s;
}

}  // namespace engine
