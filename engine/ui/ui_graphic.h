// Base of UI components that draw (images, texts) and may catch the pointer (raycast targets).
//
// A graphic draws inside its object's rectangle when its canvas draws. `color` is its own colour; the
// state tint is set by a selectable (button, toggle) that uses the graphic to show pressed or disabled.
// Its alpha is the colour's, so animators and fades can reach it like a sprite's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/ui/ui_layout.h"

namespace engine {

// Where and how a graphic emits its triangles.
struct ui_emit_context {
    draw_target& target;
    ui_frame frame;
    int sorting_order = 0;  // the canvas's
    int order = 0;          // the canvas's place among canvases of equal sorting order
    long sequence = 0;      // items emitted so far by the canvas
};

class ui_graphic : public component, public has_alpha {
public:
    engine::color color = engine::color::white();
    bool raycast_target = true;

    float alpha() const override { return color.a; }
    void set_alpha(float a) override { color.a = a; }

    void set_state_tint(engine::color tint) { state_tint_ = tint; }
    engine::color state_tint() const { return state_tint_; }
    // The colour things are drawn with: own colour times the state tint.
    engine::color tinted() const;

    virtual void emit(ui_emit_context& ctx) = 0;

protected:
    // Fills in the screen-space fields of an item and hands it to the target.
    void submit(ui_emit_context& ctx, draw_item item) const;

private:
    engine::color state_tint_ = engine::color::white();
};

}  // namespace engine
