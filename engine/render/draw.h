// The drawing contract between things that draw (sprites, lines, particles, UI widgets) and the render
// back end. Drawables emit textured triangles in world units (world space, seen through a camera) or in
// screen pixels of the render target (screen space, y down, origin top-left: runtime::screen(), 1080 x
// 1920 headless; canvases scale their own design pixels to it); the back end sorts and rasterises them
// into the window or an off-screen target.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// What a triangle list samples: an emoji glyph, a PNG file, a solid shape, or a rasterised text run.
struct picture {
    enum class kind { solid, emoji, image, rounded_rect, circle, text };
    kind type = kind::solid;
    std::string key;          // emoji characters, PNG resource path ("Sprites/x.png") or the text
    float corner_radius = 0;  // rounded_rect: radius as a fraction of the shorter side (0..0.5)
    int font_size = 0;        // text: pixel size
    bool bold = false;        // text

    bool operator==(const picture&) const = default;
    static picture solid_color() { return {}; }
    static picture emoji(std::string glyphs) { return {kind::emoji, std::move(glyphs)}; }
    static picture image(std::string path) { return {kind::image, std::move(path)}; }
    static picture circle() { return {kind::circle, {}}; }
    static picture rounded(float radius) { return {kind::rounded_rect, {}, radius}; }
};

struct vertex {
    vec2 pos;       // world units or canvas pixels, by the item's space
    color tint;     // multiplied with the picture's pixels
    vec2 uv{0, 0};  // 0..1 across the picture
};

enum class draw_space { world, screen };

struct draw_item {
    picture source;
    std::vector<vertex> vertices;
    std::vector<int> indices;  // triangles
    draw_space space = draw_space::world;
    int sorting_layer = 0;  // world: sorting layer; screen: canvas sorting order
    int order = 0;          // order within the layer
    float depth = 0;        // world z, for ties (farther first)
    long sequence = 0;      // emission order, the last tie-break
};

struct text_style {
    int size = 40;
    bool bold = false;
};

// What the back end can tell drawables while they emit.
class draw_target {
public:
    virtual ~draw_target() = default;
    // Pixel size of a picture (emoji glyphs, PNGs, text runs); {1, 1} for shapes.
    virtual vec2 picture_size(const picture& p) = 0;
    // Width and height in pixels of one line of plain text.
    virtual vec2 measure_text(std::string_view text, const text_style& style) = 0;
    virtual void add(draw_item item) = 0;
};

// Base of components that draw. The renderer asks every active, enabled drawable once per rendered frame.
class drawable : public component {
public:
    virtual void draw(draw_target& target) = 0;
};

// Components whose look has an opacity that animators and tweens may drive (sprites, lines, UI images).
class has_alpha {
public:
    virtual ~has_alpha() = default;
    virtual float alpha() const = 0;
    virtual void set_alpha(float a) = 0;
};

// Helper: a quad from four corners (top-left, top-right, bottom-right, bottom-left) with full UVs.
draw_item make_quad(picture source, const vec2 (&corners)[4], color tint, draw_space space,
                    bool flip_x = false, bool flip_y = false);

}  // namespace engine
