/*
 * Turns the runtime's screen size into canvas units and emits the graphics of a root canvas. Scale
 * and size are worked out afresh on each call, so a resize leaves nothing stale. Drawing walks the
 * tree once and passes one shared context to the enabled graphics, with the frame set before each
 * emit.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout.h"

namespace engine {

// Blends the ratios as logarithms: for a 2160x1920 screen, reference 1080x1920 and match 0.5, the
// logs are 1 and 0, so the scale is 2^0.5, about 1.41. A zero or negative side has no usable
// logarithm and gives 1.
float canvas::scale_for(vec2 screen, vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float by_width = std::log2(screen.x / reference.x);
    float by_height = std::log2(screen.y / reference.y);
    return std::exp2(lerp(by_width, by_height, std::clamp(match, 0.0f, 1.0f)));
}

float canvas::scale_factor() const {
    const screen_info& s = game_object().rt().screen();
    return scale_for({static_cast<float>(s.width), static_cast<float>(s.height)}, reference_resolution,
                     match_width_or_height);
}

vec2 canvas::size() const {
    const screen_info& s = game_object().rt().screen();
    float k = scale_factor();
    return {static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

bool canvas::is_root() const {
    return root_canvas_of(game_object()) == this;
}

namespace {
// Position of an object in a depth-first walk of the whole scene.
int hierarchy_rank(const object& target) {
    int n = 0;
    bool found = false;
    // Counts the objects visited before the target: root A with children B and C, then root D,
    // rank 0, 1, 2 and 3.
    auto walk = [&](auto& self, const object& o) -> void {
        if (found) return;
        if (&o == &target) {
            found = true;
            return;
        }
        ++n;
        for (auto& c : o.children()) self(self, *c);
    };
    for (auto& r : target.rt().roots()) walk(walk, *r);
    return n;
}
}  // namespace

void canvas::draw(draw_target& target) {
    if (!is_root()) return;
    ui_emit_context ctx{target, {}, sorting_order, hierarchy_rank(game_object()), 0};
    walk_canvas(*this, [&](object& o, const ui_frame& f) {
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            auto* g = dynamic_cast<ui_graphic*>(o.components()[i].get());
            if (!g || !g->is_active_and_enabled()) continue;
            ctx.frame = f;
            g->emit(ctx);
        }
    });
}

}  // namespace engine
