// Plane geometry of the UI: axis-aligned rectangles and 2D affine maps (y down, like the screen).
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct ui_rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    vec2 size() const { return {width(), height()}; }
    vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    bool contains(vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool operator==(const ui_rect&) const = default;
};

// p' = (a x + c y + tx, b x + d y + ty)
struct affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    vec2 apply(vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    vec2 apply_vector(vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // Area scale of the map's axes, as one length factor.
    float length_scale() const;
    // None for a flat map (a zero scale): it squashes its plane onto a line or a point.
    std::optional<affine2> inverse() const;

    static affine2 translation(vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static affine2 scaling(vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise on screen for positive degrees (as in the world, where y points up).
    static affine2 rotation(float degrees);
    friend affine2 operator*(const affine2& m, const affine2& n);  // m after n
};

// The bounding box of a rectangle's four corners after a map.
ui_rect bounds(const affine2& m, const ui_rect& r);

}  // namespace engine
