/*
 * Blends and compares z turns through half-angle (w, z) pairs, in which a pair and its negative
 * mean the same turn.
 */
#include "src/mechanics/transforms/turn_blend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace mindbend::turn {

namespace {

// A turn about z as the (w, z) pair of its unit quaternion.
struct half_turn {
    float w, z;
};

half_turn of(float degrees) {
    const float h = degrees * engine::deg_to_rad * 0.5f;
    return {std::cos(h), std::sin(h)};
}

}  // namespace

float blend(float from, float to, float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    const half_turn a = of(from);
    half_turn b = of(to);
    // Picks the nearer of b's two signs. From 350 to 10 at k 0.5 this yields 360, not 180; results
    // can therefore lie outside 0..360.
    if (a.w * b.w + a.z * b.z < 0) b = {-b.w, -b.z};
    const float w = a.w + (b.w - a.w) * k, z = a.z + (b.z - a.z) * k;
    if (std::hypot(w, z) < 1e-6f) return to;
    return 2.0f * std::atan2(z, w) * engine::rad_to_deg;
}

float between(float a, float b) {
    const half_turn p = of(a), q = of(b);
    const float dot = std::fabs(p.w * q.w + p.z * q.z);
    // This cut-off treats turns less than about 0.16 degrees apart as equal.
    if (dot > 0.999999f) return 0;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * engine::rad_to_deg;
}

}  // namespace mindbend::turn
