// A canvas: the root of a UI tree, drawn in screen space over the world.
//
// Its area is the screen measured in canvas units: the canvas scaler fits the reference resolution to the
// screen, matching width (match 0), height (match 1) or a blend (log-space interpolation of the two
// scale factors). Overlay and camera mode both cover the screen; camera mode records the camera the
// canvas is bound to. Canvases draw in sorting_order (higher on top), then in hierarchy order; inside a
// canvas, later siblings draw on top of earlier ones and children on top of their parents.
#pragma once

#include <array>

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/render/draw.h"

namespace engine {

class camera;

enum class canvas_render_mode { overlay, camera };

template <>
struct enum_names<canvas_render_mode> {
    static constexpr std::array names{"overlay", "camera"};
};

class canvas : public drawable {
public:
    canvas_render_mode render_mode = canvas_render_mode::overlay;
    handle<camera> world_camera;  // camera mode: the camera the canvas is bound to
    int sorting_order = 0;
    vec2 reference_resolution{1080, 1920};
    float match_width_or_height = 0.5f;

    // Screen pixels per canvas unit.
    float scale_factor() const;
    // The canvas's area in canvas units.
    vec2 size() const;
    // False for a canvas inside another one (it is laid out and drawn by the outer canvas).
    bool is_root() const;

    void draw(draw_target& target) override;

    static float scale_for(vec2 screen, vec2 reference, float match);
};

}  // namespace engine
