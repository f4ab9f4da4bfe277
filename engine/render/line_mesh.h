// Triangles for a thick polyline: one quad per segment, joins filled with a mitre (a bevel where the
// mitre would be too long) or a round fan, and flat or round caps. Each vertex carries the fraction of
// the line's length at which it sits, for colour gradients.
#pragma once

#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

enum class line_join { mitre, round };
enum class line_cap { flat, round };

template <>
struct enum_names<line_join> {
    static constexpr std::array names{"mitre", "round"};
};
template <>
struct enum_names<line_cap> {
    static constexpr std::array names{"flat", "round"};
};

struct line_mesh {
    std::vector<vec2> positions;
    std::vector<float> along;  // 0 at the first point, 1 at the last
    std::vector<int> indices;
};

struct line_style {
    float width = 0.1f;
    line_join join = line_join::round;
    line_cap cap = line_cap::round;
    bool loop = false;       // joins the last point back to the first
    float mitre_limit = 4;   // longest mitre, in half widths
    int round_segments = 8;  // triangles per half turn of a round join or cap
};

// Consecutive duplicate points are skipped. One point with round caps gives a dot; none gives nothing.
line_mesh build_line_mesh(const std::vector<vec2>& points, const line_style& style);

}  // namespace engine
