/*
 * Turns an image's rectangle, picture and fill settings into a single tinted draw item in screen
 * pixels. The rectangle is first shrunk to the picture's proportions if asked, then the fill
 * shape's points are spread over it.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace engine {

void ui_image::set_fill_amount(float amount) {
    fill_amount = std::clamp(amount, 0.0f, 1.0f);
}

void ui_image::emit(ui_emit_context& ctx) {
    engine::color tint = tinted();
    if (tint.a <= 0) return;
    ui_rect r = ctx.frame.rect;
    if (preserve_aspect && sprite.type != picture::kind::solid) {
        vec2 ps = ctx.target.picture_size(sprite);
        if (ps.x > 0 && ps.y > 0 && r.width() > 0 && r.height() > 0) {
            // The smaller ratio fits both ways: a 50 by 50 picture in a 200 by 100 rectangle gives
            // k = min(4, 2) = 2, so it is drawn 100 by 100 around the centre.
            float k = std::min(r.width() / ps.x, r.height() / ps.y);
            vec2 size = ps * k, c = r.center();
            r = {c.x - size.x * 0.5f, c.y - size.y * 0.5f, c.x + size.x * 0.5f, c.y + size.y * 0.5f};
        }
    }
    // A simple image is treated as a complete horizontal fill, so both kinds share the code below.
    fill_shape shape = image_type == image_type::filled
                           ? make_fill(fill_method, fill_origin, fill_amount, fill_clockwise)
                           : make_fill(fill_method::horizontal, 0, 1, true);
    if (shape.indices.empty()) return;
    draw_item item;
    item.source = sprite;
    item.vertices.reserve(shape.points.size());
    for (vec2 uv : shape.points) {
        // The same uv places the vertex and samples the picture, so a partial fill crops the
        // picture instead of squeezing it.
        vec2 local{lerp(r.x0, r.x1, uv.x), lerp(r.y0, r.y1, uv.y)};
        item.vertices.push_back({ctx.frame.to_screen.apply(local), tint, uv});
    }
    item.indices = std::move(shape.indices);
    submit(ctx, std::move(item));
}

}  // namespace engine
