/*
 * Works out areas, containment, hulls and triangles for corner lists, almost wholly from the sign
 * of cross, which is positive for a left turn. triangulate builds on the others: is_simple rejects
 * crossing outlines, signed_area settles the winding, and ears are then cut off until three
 * corners remain.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>

namespace engine {

float signed_area(const std::vector<vec2>& polygon) {
    float twice = 0;
    // Shoelace sum, where the modulo closes the outline. The unit square from (0,0)
    // counter-clockwise gives 0 + 1 + 1 + 0 = 2, so the area is 1.
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) twice += cross(polygon[i], polygon[(i + 1) % n]);
    return twice / 2;
}

bool point_in_polygon(const std::vector<vec2>& polygon, vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, n = polygon.size(), j = n - 1; i < n; j = i++) {
        vec2 a = polygon[i], b = polygon[j];
        // Counting one end of an edge as above and the other as not makes a ray through a shared
        // corner count it consistently. It also rules out horizontal edges, so the division never
        // has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<vec2> convex_hull(std::vector<vec2> points, float weld) {
    std::vector<vec2> unique;
    for (vec2 p : points)
        if (std::none_of(unique.begin(), unique.end(), [&](vec2 q) { return distance(p, q) < weld; }))
            unique.push_back(p);
    std::sort(unique.begin(), unique.end(),
              [](vec2 a, vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (unique.size() < 3) return unique;
    // Andrew's monotone chain; strict turns only, so collinear corners drop out.
    std::vector<vec2> hull(2 * unique.size());
    std::size_t k = 0;
    for (vec2 p : unique) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
        hull[k++] = p;
    }
    // Builds the upper chain back from the second-last point. The bound lower keeps the pops from
    // eating into the finished lower chain.
    for (std::size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        vec2 p = unique[i];
        while (k >= lower && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. Three points
    // on one line leave just the two outer ones.
    hull.resize(k - 1);
    return hull;
}

bool is_convex(const std::vector<vec2>& polygon) {
    std::size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float turn = cross(polygon[(i + 1) % n] - polygon[i], polygon[(i + 2) % n] - polygon[(i + 1) % n]);
        if (std::abs(turn) < 1e-9f) continue;
        int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // The sign is still 0 when every corner was flat, and such an outline does not count as
    // convex.
    return sign != 0;
}

namespace {
// Whether segments ab and cd cross at a point inside both.
bool segments_cross(vec2 a, vec2 b, vec2 c, vec2 d) {
    float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    // Strict comparisons: segments that only touch at an end or lie along each other do not cross.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Expects a, b, c counter-clockwise; a point on the border counts as inside.
bool inside_triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}
}  // namespace

bool is_simple(const std::vector<vec2>& polygon) {
    std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (segments_cross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
        }
    return true;
}

std::vector<std::array<vec2, 3>> triangulate(std::vector<vec2> polygon) {
    std::vector<std::array<vec2, 3>> out;
    if (polygon.size() < 3 || !is_simple(polygon)) return out;
    // The ear test takes a positive cross as a convex corner, which holds only for
    // counter-clockwise order.
    if (signed_area(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    while (polygon.size() > 3) {
        std::size_t n = polygon.size();
        bool clipped = false;
        // A flat corner is no ear but blocks none either: drop it.
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
            if (std::abs(cross(b - a, c - b)) < 1e-9f) {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        // Erasing shifts the indices and can flatten a neighbouring corner, so each removal starts
        // a new round.
        if (clipped) continue;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
            if (cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool ear = true;
            for (std::size_t j = 0; j < n && ear; ++j) {
                vec2 p = polygon[j];
                // Compared by position, so another corner at the same place as one of the ear's
                // does not block it.
                if (p == a || p == b || p == c) continue;
                if (inside_triangle(p, a, b, c)) ear = false;
            }
            if (!ear) continue;
            out.push_back({a, b, c});
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};  // no ear: the outline crosses itself
    }
    out.push_back({polygon[0], polygon[1], polygon[2]});
    return out;
}

}  // namespace engine
