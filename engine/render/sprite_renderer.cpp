/*
 * Chooses one picture from the emoji, image and shape fields, works out its size in world units
 * and emits it as a single world-space quad. The setters all leave just one source filled, while
 * fields written directly are resolved by precedence in current_picture. draw and resolved_size
 * share size_from, so the reported size matches what is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include <filesystem>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace engine {

bool sprite_renderer::has_picture() const {
    return !emoji.empty() || !image.empty() || shape != sprite_shape::none;
}

// With nothing set this still returns a solid colour, so draw asks has_picture first.
picture sprite_renderer::current_picture() const {
    if (!emoji.empty()) return picture::emoji(emoji);
    if (!image.empty()) return picture::image(image);
    switch (shape) {
        case sprite_shape::circle:
            return picture::circle();
        case sprite_shape::rounded:
            return picture::rounded(corner_radius);
        case sprite_shape::solid:
        case sprite_shape::none:
            break;
    }
    return picture::solid_color();
}

void sprite_renderer::set_picture(const picture& p) {
    emoji.clear();
    image.clear();
    shape = sprite_shape::none;
    switch (p.type) {
        case picture::kind::emoji:
            emoji = p.key;
            break;
        case picture::kind::image:
            image = p.key;
            break;
        case picture::kind::circle:
            shape = sprite_shape::circle;
            break;
        case picture::kind::rounded_rect:
            shape = sprite_shape::rounded;
            corner_radius = p.corner_radius;
            break;
        case picture::kind::solid:
        // Text has no field of its own here, so a text picture becomes a solid quad.
        case picture::kind::text:
            shape = sprite_shape::solid;
            break;
    }
}

std::string sprite_renderer::sprite_name() const {
    if (!emoji.empty()) return emoji;
    // The image "art/hero.png" gives "hero".
    if (!image.empty()) return std::filesystem::path(std::string(image)).stem().string();
    return {};
}

void sprite_renderer::set_emoji(std::string glyphs) {
    set_picture(picture::emoji(std::move(glyphs)));
}
void sprite_renderer::set_image(std::string resource_path) {
    set_picture(picture::image(std::move(resource_path)));
}
void sprite_renderer::set_shape(sprite_shape s) {
    emoji.clear();
    image.clear();
    shape = s;
}

// A set size counts only when both sides are positive: {2, 0} is ignored as a whole. A 200 x 100
// pixel image then becomes 2 x 1 units.
vec2 sprite_renderer::size_from(vec2 picture_px) const {
    if (size.x > 0 && size.y > 0) return size;
    if (emoji.empty() && image.empty()) return {1, 1};
    return picture_px / pixels_per_unit;
}

vec2 sprite_renderer::resolved_size() const {
    // In these cases the pixel size is not used, so the picture is not looked up.
    if ((size.x > 0 && size.y > 0) || (emoji.empty() && image.empty())) return size_from({});
    render_system* rs = render_system::of(rt());
    // Without a render system a picture counts as 100 x 100 pixels, one unit square.
    return size_from(rs ? rs->picture_size(current_picture()) : vec2{pixels_per_unit, pixels_per_unit});
}

void sprite_renderer::world_corners(vec2 (&out)[4]) const {
    vec2 h = resolved_size() * 0.5f;
    const class transform& t = transform();
    out[0] = t.transform_point({-h.x, h.y});
    out[1] = t.transform_point({h.x, h.y});
    out[2] = t.transform_point({h.x, -h.y});
    out[3] = t.transform_point({-h.x, -h.y});
}

void sprite_renderer::draw(draw_target& target) {
    if (!has_picture() || color.a <= 0) return;
    picture p = current_picture();
    // The size is read before p is moved into the item below.
    vec2 h = size_from(target.picture_size(p)) * 0.5f;
    const class transform& t = transform();
    vec2 corners[4] = {t.transform_point({-h.x, h.y}), t.transform_point({h.x, h.y}),
                       t.transform_point({h.x, -h.y}), t.transform_point({-h.x, -h.y})};
    draw_item item = make_quad(std::move(p), corners, color, draw_space::world, flip_x, flip_y);
    item.sorting_layer = sorting_layer;
    item.order = order;
    // The object's own z sorts the whole quad, whatever its rotation.
    item.depth = t.position().z;
    target.add(std::move(item));
}

}  // namespace engine
