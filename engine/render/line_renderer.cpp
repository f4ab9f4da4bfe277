/*
 * Drawing flattens the points to 2D, has build_line_mesh() make triangles of them, and colours
 * each vertex by the length fraction that comes with it. The mesh is rebuilt on every draw, so
 * changes to points or style need no notification.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

void line_renderer::set_position_count(int n) {
    points.resize(static_cast<std::size_t>(std::max(0, n)));
}

void line_renderer::set_position(int index, vec3 p) {
    if (index >= 0 && index < position_count()) points[static_cast<std::size_t>(index)] = p;
}

vec3 line_renderer::get_position(int index) const {
    return index >= 0 && index < position_count() ? points[static_cast<std::size_t>(index)] : vec3{};
}

std::vector<vec2> line_renderer::world_points() const {
    std::vector<vec2> out;
    out.reserve(points.size());
    for (const vec3& p : points)
        out.push_back(use_world_space ? p.xy() : transform().transform_point(p.xy()));
    return out;
}

line_style line_renderer::style() const {
    // The mitre limit and the number of round segments keep the defaults of line_style.
    line_style s;
    s.width = width;
    s.join = join;
    s.cap = cap;
    s.loop = loop;
    return s;
}

void line_renderer::draw(draw_target& target) {
    if (points.empty() || color.a <= 0) return;
    line_mesh mesh = build_line_mesh(world_points(), style());
    // Having points does not guarantee triangles: a zero width or a single point with flat caps
    // yields none.
    if (mesh.indices.empty()) return;
    draw_item item;
    item.source = picture::solid_color();
    item.space = draw_space::world;
    item.sorting_layer = sorting_layer;
    item.order = order;
    item.depth = transform().position().z;
    item.vertices.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        float t = mesh.along[i];
        // For alpha running from 1 to 0, a vertex at t = 0.25 gets 0.75, and a color.a of 0.5
        // makes that 0.375.
        engine::color c{
            lerp(start_color.r, end_color.r, t) * color.r, lerp(start_color.g, end_color.g, t) * color.g,
            lerp(start_color.b, end_color.b, t) * color.b, lerp(start_color.a, end_color.a, t) * color.a};
        item.vertices.push_back({mesh.positions[i], c, {0, 0}});
    }
    item.indices = std::move(mesh.indices);
    target.add(std::move(item));
}

}  // namespace engine
