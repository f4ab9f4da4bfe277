#include "engine/render/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}
vec2 left_normal(vec2 dir) {
    return {-dir.y, dir.x};
}

// Triangles meet only along shared edges with identical end points: a software rasteriser leaves
// pinholes along T-junctions. So each segment is two half quads split along its centre line, and fans
// start and end on the exact points of the quads they meet.
struct builder {
    line_mesh& m;
    int add(vec2 p, float t) {
        m.positions.push_back(p);
        m.along.push_back(t);
        return static_cast<int>(m.positions.size()) - 1;
    }
    void tri(int a, int b, int c) { m.indices.insert(m.indices.end(), {a, b, c}); }
    // A fan around `centre` from centre + from to centre + to, turning by `sweep` radians (either sign).
    void fan(vec2 centre, vec2 from, vec2 to, float sweep, float t, int per_half_turn) {
        int steps = std::max(
            1, static_cast<int>(std::ceil(std::abs(sweep) / pi * static_cast<float>(per_half_turn))));
        int c = add(centre, t);
        int prev = add(centre + from, t);
        for (int i = 1; i <= steps; ++i) {
            vec2 rim =
                i == steps
                    ? to
                    : rotate(from, sweep * rad_to_deg * static_cast<float>(i) / static_cast<float>(steps));
            int next = add(centre + rim, t);
            tri(c, prev, next);
            prev = next;
        }
    }
};

}  // namespace

line_mesh build_line_mesh(const std::vector<vec2>& input, const line_style& style) {
    line_mesh m;
    builder b{m};
    float hw = std::max(style.width, 0.0f) * 0.5f;
    if (hw <= 0) return m;

    std::vector<vec2> pts;
    for (vec2 p : input)
        if (pts.empty() || distance(pts.back(), p) > 1e-6f) pts.push_back(p);
    bool loop = style.loop && pts.size() > 2;
    if (loop && distance(pts.front(), pts.back()) <= 1e-6f) pts.pop_back();
    if (pts.empty()) return m;
    if (pts.size() == 1) {
        if (style.cap == line_cap::round) b.fan(pts[0], {hw, 0}, {hw, 0}, 2 * pi, 0, style.round_segments);
        return m;
    }

    // Length fractions at each point (the closing segment of a loop counts too).
    std::size_t n = pts.size();
    std::size_t segments = loop ? n : n - 1;
    std::vector<float> at(n + 1, 0);
    for (std::size_t i = 0; i < segments; ++i) at[i + 1] = at[i] + distance(pts[i], pts[(i + 1) % n]);
    float total = at[segments] > 0 ? at[segments] : 1;
    for (float& a : at) a /= total;

    auto dir_of = [&](std::size_t seg) { return (pts[(seg + 1) % n] - pts[seg]).normalized(); };

    auto offset_of = [&](std::size_t seg) { return left_normal(dir_of(seg)) * hw; };

    for (std::size_t s = 0; s < segments; ++s) {
        vec2 a = pts[s], c = pts[(s + 1) % n];
        vec2 off = offset_of(s);
        float ta = at[s], tc = at[s + 1];
        int al = b.add(a + off, ta), am = b.add(a, ta), ar = b.add(a - off, ta);
        int cl = b.add(c + off, tc), cm = b.add(c, tc), cr = b.add(c - off, tc);
        b.tri(al, cl, cm);
        b.tri(al, cm, am);
        b.tri(am, cm, cr);
        b.tri(am, cr, ar);
    }

    // Joins at every point where two segments meet.
    std::size_t first_join = loop ? 0 : 1, last_join = loop ? n : n - 1;
    for (std::size_t j = first_join; j < last_join; ++j) {
        std::size_t in = (j + segments - 1) % segments, out = j % segments;
        vec2 d0 = dir_of(in), d1 = dir_of(out), p = pts[j];
        float turn = cross(d0, d1);
        if (std::abs(turn) < 1e-6f && dot(d0, d1) > 0) continue;  // straight on
        float t = at[j];
        // The outer side is opposite the turn; its edge points are the quads' own.
        bool left_outer = turn < 0;
        vec2 off0 = offset_of(in), off1 = offset_of(out);
        vec2 r0 = left_outer ? off0 : -off0, r1 = left_outer ? off1 : -off1;
        if (style.join == line_join::round) {
            b.fan(p, r0, r1, std::atan2(cross(r0, r1), dot(r0, r1)), t, style.round_segments);
            continue;
        }
        vec2 bis = (r0 + r1).normalized();
        float c = dot(bis, r0) / hw;
        int centre = b.add(p, t), e0 = b.add(p + r0, t), e1 = b.add(p + r1, t);
        if (c > 1e-4f && 1 / c <= style.mitre_limit) {
            int tip = b.add(p + bis * (hw / c), t);
            b.tri(centre, e0, tip);
            b.tri(centre, tip, e1);
        } else {
            b.tri(centre, e0, e1);  // bevel
        }
    }

    if (!loop && style.cap == line_cap::round) {
        vec2 os = offset_of(0), oe = offset_of(segments - 1);
        b.fan(pts.front(), os, -os, pi, 0, style.round_segments);
        b.fan(pts.back(), -oe, oe, pi, 1, style.round_segments);
    }
    return m;
}

}  // namespace engine
