/*
 * Multiplies a graphic's colour by its state tint and stamps draw items with their canvas's
 * ordering on the way to the target.
 */
#include "engine/ui/ui_graphic.h"

namespace engine {

color ui_graphic::tinted() const {
    return {color.r * state_tint_.r, color.g * state_tint_.g, color.b * state_tint_.b,
            color.a * state_tint_.a};
}

// Overwrites any ordering the caller set. The counter in ctx goes up by one per item, which
// records the order of emission.
void ui_graphic::submit(ui_emit_context& ctx, draw_item item) const {
    item.space = draw_space::screen;
    item.sorting_layer = ctx.sorting_order;
    item.order = ctx.order;
    item.depth = 0;
    item.sequence = ctx.sequence++;
    ctx.target.add(std::move(item));
}

}  // namespace engine
