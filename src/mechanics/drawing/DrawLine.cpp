/*
 * Collects pointer positions into `m_Points` and mirrors them in a line renderer. awake fills in a
 * missing renderer or camera, so update can rely on both; update reaches them through the virtual
 * accessors, which subclasses may redirect.
 */
#include "src/mechanics/drawing/DrawLine.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"

void DrawLine::awake() {
    if (!m_LineRenderer) {
        rt().log().warn("DrawLine: Line Renderer not assigned, Adding and Using default Line Renderer.");
        CreateDefaultLineRenderer();
    }
    if (!m_Camera) {
        rt().log().warn(
            "DrawLine: Camera not assigned, Using Main Camera or Creating Camera if main not exists.");
        CreateDefaultCamera();
    }
    m_Points.clear();
}

void DrawLine::update() {
    engine::input_system* input = engine::input_system::of(rt());
    if (!input) return;
    // The press frame clears first and then carries on, so the new drawing can get its first point
    // in the same frame.
    if (input->pointer_pressed()) Reset();
    if (!input->pointer_held()) return;
    engine::camera* cam = camera();
    engine::line_renderer* line = lineRenderer();
    if (!cam) return;
    const engine::vec2 w = cam->screen_to_world(input->pointer_position());
    // The drawing lies at the renderer's own depth, or at 0 without one.
    const float z = line ? line->transform().position().z : 0;
    const engine::vec3 q{w.x, w.y, z};
    // The test is exact equality against the whole drawing, not just the newest point, so its cost
    // grows with the number of points.
    if (std::find(m_Points.begin(), m_Points.end(), q) != m_Points.end()) return;
    m_Points.push_back(q);
    if (line) {
        // The count must grow before the write, since the new point goes in the last slot: the
        // third point sets the count to 3 and fills index 2.
        line->set_position_count(static_cast<int>(m_Points.size()));
        line->set_position(line->position_count() - 1, q);
    }
}

void DrawLine::Reset() {
    if (engine::line_renderer* line = lineRenderer()) line->set_position_count(0);
    m_Points.clear();
}

void DrawLine::CreateDefaultLineRenderer() {
    engine::line_renderer* line = game_object().add_component<engine::line_renderer>();
    line->clear_points();
    line->start_color = engine::color::white();
    line->end_color = engine::color::white();
    line->width = default_width;
    // The points come from screen_to_world, so the line must not apply the object's own transform
    // to them.
    line->use_world_space = true;
    m_LineRenderer = line;
}

void DrawLine::CreateDefaultCamera() {
    engine::camera* cam = engine::camera::main(rt());
    if (!cam) cam = game_object().add_component<engine::camera>();
    // The engine's cameras are orthographic.
    m_Camera = cam;
}
