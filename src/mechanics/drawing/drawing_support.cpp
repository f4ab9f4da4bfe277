/*
 * Turns the primary pointer into world points and UI checks, and builds on both to record one
 * stroke from press to release.
 */
#include "src/mechanics/drawing/drawing_support.h"

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_router.h"

namespace mindbend::drawing {

std::optional<engine::vec3> pointer_world(engine::runtime& rt) {
    engine::input_system* input = engine::input_system::of(rt);
    engine::camera* cam = engine::camera::main(rt);
    if (!input || !cam) return std::nullopt;
    engine::vec2 p = cam->screen_to_world(input->pointer_position());
    return engine::vec3{p.x, p.y, 0};
}

bool press_on_ui(engine::runtime& rt) {
    engine::ui_event_router* router = engine::ui_event_router::of(rt);
    // Without a UI router no press counts as being on the UI, so drawing still works.
    return router && router->pressed_on_ui(0);
}

bool stroke_recorder::step(engine::runtime& rt, engine::line_renderer& line) {
    engine::input_system* input = engine::input_system::of(rt);
    if (!input) return false;
    // Decided once per press: a hold that began on a button stays undrawn even after the pointer
    // slides off it.
    if (input->pointer_pressed()) drawing = !press_on_ui(rt);
    if (drawing && input->pointer_held())
        if (auto p = pointer_world(rt)) line.add_point(*p);
    // A release that ends no stroke answers false, so a UI press is not judged.
    if (!input->pointer_released() || !drawing) return false;
    drawing = false;
    return true;
}

}  // namespace mindbend::drawing
