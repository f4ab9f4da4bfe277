/*
 * Lays a label out into runs and emits a textured quad for each visible one. Layout works in the
 * element's own units but is told the screen scale, and emit then maps each run's box to screen
 * pixels.
 */
#include "engine/ui/ui_text.h"

namespace engine {

text_block ui_text::layout(draw_target& measure, const ui_frame& frame) const {
    std::vector<rich_span> spans;
    float size = static_cast<float>(font_size);
    if (rich_text) {
        // The label's colour, size and weight go in as the starting style for the tags.
        spans = parse_rich_text(text, color, size, bold);
    } else if (!text.empty()) {
        spans.push_back({text, color, size, bold});
    }
    text_layout_options opt;
    opt.area = frame.rect;
    opt.alignment = alignment;
    opt.wrap = wrap;
    opt.pixels_per_unit = frame.to_screen.length_scale();
    opt.line_spacing = line_spacing;
    return layout_text(measure, spans, opt);
}

void ui_text::emit(ui_emit_context& ctx) {
    if (text.empty()) return;
    // Only the state tint is multiplied in here: the runs already carry the label's own colour
    // from layout, and tinted() would apply it twice.
    engine::color tint = state_tint();
    // The loop keeps the returned text_block alive because runs is a data member of it. An
    // accessor that returned a reference would leave the loop reading a destroyed block.
    for (auto& run : layout(ctx.target, ctx.frame).runs) {
        // Empty runs and runs of spaces or tabs have nothing to show, so they use up no draw item.
        if (run.text.find_first_not_of(" \t") == std::string::npos) continue;
        engine::color c{run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                        run.color.a * tint.a};
        if (c.a <= 0) continue;
        const ui_rect& b = run.box;
        vec2 corners[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
        vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        draw_item item;
        item.source.type = picture::kind::text;
        item.source.key = run.text;
        item.source.font_size = run.pixel_size;
        item.source.bold = run.bold;
        for (int i = 0; i < 4; ++i)
            item.vertices.push_back({ctx.frame.to_screen.apply(corners[i]), c, uvs[i]});
        // Two triangles that share the diagonal from top left to bottom right.
        item.indices = {0, 1, 2, 0, 2, 3};
        submit(ctx, std::move(item));
    }
}

}  // namespace engine
