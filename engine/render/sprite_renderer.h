// Draws one picture on a quad centred on its object: emoji glyphs, a PNG, or a shape. Without a set
// `size` it takes the picture's pixel size at 100 pixels per world unit (shapes: one unit square).
// The quad follows the object's position, rotation and scale; alpha comes from `color.a`.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/render/picture_field.h"

namespace engine {

enum class sprite_shape { none, solid, rounded, circle };

template <>
struct enum_names<sprite_shape> {
    static constexpr std::array names{"none", "solid", "rounded", "circle"};
};

class sprite_renderer : public drawable, public has_alpha {
public:
    static constexpr float pixels_per_unit = 100;

    // The picture, the first that is set: emoji, image, shape.
    std::string emoji;
    image_path image;
    sprite_shape shape = sprite_shape::none;
    float corner_radius = 0.2f;  // rounded: fraction of the shorter side

    vec2 size{0, 0};  // world units; zero: from the picture
    engine::color color = engine::color::white();
    bool flip_x = false;
    bool flip_y = false;
    int sorting_layer = 0;
    int order = 0;

    // What is drawn; false when nothing is set.
    bool has_picture() const;
    picture current_picture() const;
    // Replaces the picture (emoji, image or shape) at run time.
    void set_picture(const picture& p);
    void set_emoji(std::string glyphs);
    void set_image(std::string resource_path);
    void set_shape(sprite_shape s);

    // The picture's name: a PNG's file name without folder and extension, else the emoji; empty for shapes.
    std::string sprite_name() const;

    // Size in world units before the object's scale.
    vec2 resolved_size() const;
    // The four corners in the world: top-left, top-right, bottom-right, bottom-left.
    void world_corners(vec2 (&out)[4]) const;

    float alpha() const override { return color.a; }
    void set_alpha(float a) override { color.a = a; }

    void draw(draw_target& target) override;

private:
    vec2 size_from(vec2 picture_px) const;
};

}  // namespace engine
