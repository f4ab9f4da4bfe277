// A UI element's rectangle inside its parent's: anchors, pivot, anchored position and size delta.
//
// UI space is the canvas's, in canvas units with y down and (0, 0) at the parent's top-left: anchor
// (0, 0) is the parent's top-left corner, (1, 1) its bottom-right; the pivot likewise. The anchors
// span a box in the parent; the element's size is that box's size plus size_delta; its pivot sits at
// the point of the box given by the pivot, moved by anchored_position. The object's transform adds
// rotation (positive turns counter-clockwise on screen) and scale about the pivot.
//
// The object's transform local position mirrors the pivot's offset from the parent's pivot: moving the
// transform (a tween, a set_position) moves anchored_position by the same amount at the next layout.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class rect_transform : public component {
public:
    vec2 anchor_min{0.5f, 0.5f};
    vec2 anchor_max{0.5f, 0.5f};
    vec2 pivot{0.5f, 0.5f};
    vec2 anchored_position{};
    vec2 size_delta{100, 100};

    // Stretches over the whole parent (anchors 0..1, no size delta).
    void stretch();

    // Layout results (computed on demand from the canvas down).
    vec2 size();
    ui_rect canvas_rect();  // bounds in the root canvas's units
    ui_rect screen_rect();  // bounds in screen pixels
    vec2 screen_center();
    bool contains_screen_point(vec2 p);

    void awake() override;

private:
    friend struct ui_layout_access;
    std::optional<vec2> written_;  // the local position the layout last wrote
};

}  // namespace engine
