// UI layout: the frame of every object under a canvas (its rectangle and the map to screen pixels),
// computed from the root canvas down, and the walk in drawing order.
//
// An object under a canvas without a rect_transform covers its parent's rectangle, moved by its
// transform's local position. A canvas inside another canvas lays out and draws as part of it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class canvas;

struct ui_frame {
    ui_rect rect;       // the element's rectangle, relative to its pivot, in its own units
    affine2 to_screen;  // its units -> screen pixels
    affine2 to_canvas;  // its units -> root canvas units

    // A flat element (scaled to zero) contains no point.
    bool contains_screen_point(vec2 p) const {
        const std::optional<affine2> back = to_screen.inverse();
        return back && rect.contains(back->apply(p));
    }
    vec2 screen_center() const { return to_screen.apply(rect.center()); }
};

// The outermost canvas above (or on) an object; null when the object is not under a canvas.
canvas* root_canvas_of(const object& o);

// The frame of the root canvas: its whole area, from the top-left corner.
ui_frame canvas_frame(const canvas& c);
// The frame of a child of an object whose frame is `parent`.
ui_frame child_frame(const ui_frame& parent, object& child);
// The frame of any object under a canvas (walks up to the canvas); nullopt when not under one.
std::optional<ui_frame> frame_of(object& o);

// Visits the canvas's object and its active descendants in drawing order (parents before children,
// earlier siblings first), with each one's frame.
void walk_canvas(canvas& c, const std::function<void(object&, const ui_frame&)>& visit);

}  // namespace engine
