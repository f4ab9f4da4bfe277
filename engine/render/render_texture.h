// An off-screen image a camera can render into, whose pixels can be read back (the drawing levels
// compare what was drawn against a picture). Pixels are 0xRRGGBBAA, row by row from the top-left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class raster_target;

// A picture's or a render's pixels.
struct pixel_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA, rows from the top

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t pack_rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | a;
}
inline color unpack_rgba(std::uint32_t v) {
    return {(v >> 24 & 255) / 255.0f, (v >> 16 & 255) / 255.0f, (v >> 8 & 255) / 255.0f, (v & 255) / 255.0f};
}

class render_texture {
public:
    // A texture of width x height pixels (at least 1 x 1).
    render_texture(int width, int height);
    ~render_texture();
    render_texture(const render_texture&) = delete;
    render_texture& operator=(const render_texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<std::uint32_t> read_pixels() const;
    pixel_image read_image() const;
    std::uint32_t pixel(int x, int y) const;

    // The rasteriser behind it (for the render system).
    raster_target* raster() const { return raster_.get(); }

private:
    int width_, height_;
    std::unique_ptr<raster_target> raster_;
};

}  // namespace engine
