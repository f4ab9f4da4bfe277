/*
 * Wraps an off-screen raster target; if that target could not be made, reads return zeros instead
 * of failing.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/raster_target.h"

namespace engine {

// The clamped sizes are declared before raster_, so they are ready when it is built from them: (0,
// -5) gives 1 x 1.
render_texture::render_texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      raster_(raster_target::offscreen(width_, height_)) {
    if (raster_) raster_->clear(color::clear());
}

render_texture::~render_texture() = default;

std::vector<std::uint32_t> render_texture::read_pixels() const {
    if (!raster_) return std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_, 0);
    return raster_->read_pixels();
}

pixel_image render_texture::read_image() const {
    return {width_, height_, read_pixels()};
}

std::uint32_t render_texture::pixel(int x, int y) const {
    return raster_ ? raster_->read_pixel(x, y) : 0;
}

}  // namespace engine
