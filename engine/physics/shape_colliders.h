// The concrete collider shapes: box, circle, polygon (convex or not) and edge (an open line of segments).
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class box_collider : public collider {
public:
    vec2 size{1, 1};
    void shape_into(local_shape& out) const override;
};

class circle_collider : public collider {
public:
    float radius = 0.5f;  // scaled by the larger of the object's two scale factors
    void shape_into(local_shape& out) const override;
};

// Corners in order; a concave outline is split into triangles. The outline must not cross itself.
class polygon_collider : public collider {
public:
    std::vector<vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    void shape_into(local_shape& out) const override;
};

// Two-sided segments through the points. Has no area: point queries never find it.
class edge_collider : public collider {
public:
    std::vector<vec2> points{{-0.5f, 0}, {0.5f, 0}};
    void shape_into(local_shape& out) const override;
};

}  // namespace engine
