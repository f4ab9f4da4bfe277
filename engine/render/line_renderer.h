// Draws a thick line through a list of points: world points, or points local to the object when
// `use_world_space` is off. Its colour runs from `start_color` to `end_color` along the line, times
// `color`. Drawing code adds points every frame (add_point, set_position).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/render/line_mesh.h"

namespace engine {

class line_renderer : public drawable, public has_alpha {
public:
    std::vector<vec3> points;
    bool use_world_space = true;
    float width = 0.1f;
    engine::color start_color = engine::color::white();
    engine::color end_color = engine::color::white();
    engine::color color = engine::color::white();  // multiplies the gradient
    line_join join = line_join::round;
    line_cap cap = line_cap::round;
    bool loop = false;
    int sorting_layer = 0;
    int order = 0;

    int position_count() const { return static_cast<int>(points.size()); }
    // Grows with points at the origin or drops points from the end.
    void set_position_count(int n);
    void set_position(int index, vec3 p);  // ignored out of range
    vec3 get_position(int index) const;    // the origin out of range
    void set_points(std::vector<vec3> p) { points = std::move(p); }
    void add_point(vec3 p) { points.push_back(p); }
    void clear_points() { points.clear(); }

    // The points in the world (z dropped).
    std::vector<vec2> world_points() const;
    line_style style() const;

    float alpha() const override { return color.a; }
    void set_alpha(float a) override { color.a = a; }

    void draw(draw_target& target) override;
};

}  // namespace engine
