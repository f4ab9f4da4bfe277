/*
 * Does the arithmetic behind UI frames: composing, inverting, turning and boxing affine maps.
 * Layout multiplies these maps from parent to child, and hit testing inverts the product to bring
 * a screen point back into an element's units.
 */
#include "engine/ui/ui_geometry.h"

#include <cmath>

namespace engine {

// A scale of 2 by 8 has determinant 16 and gives 4. The abs keeps sqrt valid for mirrored maps,
// whose determinant is negative.
float affine2::length_scale() const {
    return std::sqrt(std::abs(determinant()));
}

std::optional<affine2> affine2::inverse() const {
    float det = determinant();
    if (std::abs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset has to pass through the inverted linear part: scale 2 with tx 10 gives ia 0.5 and
    // a new tx of -5.
    return affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

affine2 affine2::rotation(float degrees) {
    float r = degrees * deg_to_rad;
    float cs = std::cos(r), sn = std::sin(r);
    // y grows downwards, so a turn that looks counter-clockwise maps +x towards -y.
    return {cs, -sn, sn, cs, 0, 0};
}

affine2 operator*(const affine2& m, const affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

ui_rect bounds(const affine2& m, const ui_rect& r) {
    // Under a turn or a mirroring any corner can become the extreme one, so all four are mapped.
    vec2 p[4] = {m.apply({r.x0, r.y0}), m.apply({r.x1, r.y0}), m.apply({r.x1, r.y1}), m.apply({r.x0, r.y1})};
    ui_rect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p) {
        out.x0 = std::min(out.x0, q.x);
        out.y0 = std::min(out.y0, q.y);
        out.x1 = std::max(out.x1, q.x);
        out.y1 = std::max(out.y1, q.y);
    }
    return out;
}

}  // namespace engine
