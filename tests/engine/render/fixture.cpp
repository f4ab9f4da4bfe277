/*
 * Builds a headless runtime over temporary folders and carries test data from files on disk to
 * pixels that can be compared. Tests write their assets first, then instantiate templates from
 * them, place a camera that renders into a texture, and step frames before reading the result.
 * Colours travel as packed 0xRRGGBBAA values throughout, whether they fill a PNG, come back from
 * one or are compared channel by channel.
 */
#include "tests/engine/render/fixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/render/render_types.h"

namespace render_test {

namespace fs = std::filesystem;

// Types are registered before a test can instantiate a template that names them. The render system
// is handed over to the runtime, so rs_ is a plain pointer that must not be used once rt_ is gone.
// The fixed seed keeps runs repeatable.
fixture::fixture() {
    engine::runtime_config cfg;
    cfg.asset_root = assets_.path();
    cfg.data_folder = data_.path();
    cfg.seed = 7;
    cfg.quiet_log = true;
    rt_ = std::make_unique<engine::runtime>(cfg);
    rt_->log().capture(&log_lines_);
    engine::register_render_types(rt_->types());
    rt_->types().add<recorder>("recorder").op("Ping", &recorder::Ping).op("Count", &recorder::Count);
    std::string error;
    auto rs = engine::render_system::create(*rt_, {}, &error);
    if (!rs) throw std::runtime_error(error);
    rs_ = rt_->add_system(std::move(rs));
}

fixture::~fixture() {
    // Ends the runtime while the folders and log_lines_ it was given still exist.
    rt_.reset();
}

void fixture::write_asset(std::string_view path, std::string_view text) {
    fs::path file = assets_.path() / std::string(path);
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // an existing file is replaced.
    std::ofstream(file) << text;
}

void fixture::write_png(std::string_view path, int w, int h, std::uint32_t rgba) {
    fs::path file = assets_.path() / std::string(path);
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL_FillRect wants a value in the surface's own format, so the packed colour is split first:
    // 0xFF8000FF becomes 255, 128, 0, 255.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

engine::object* fixture::load(std::string_view resource) {
    std::string error;
    engine::object* o = rt_->instantiate(resource, nullptr, &error);
    // A failed load marks the test as failed but does not stop it, and the caller then receives
    // null.
    EXPECT_NE(o, nullptr) << error;
    return o;
}

std::string fixture::load_error(std::string_view resource) {
    std::string error;
    engine::object* o = rt_->instantiate(resource, nullptr, &error);
    EXPECT_EQ(o, nullptr) << resource << " loaded";
    return error;
}

engine::camera* fixture::texture_camera(int w, int h, float half_height, engine::vec2 at,
                                        engine::color background) {
    engine::object* o = rt_->create_object("Camera");
    o->transform().local_position = {at.x, at.y, -10};
    auto* cam = o->add_component<engine::camera>();
    // Pixels per unit come to h / (2 x half_height): a texture 100 high with half height 1 has 50.
    cam->orthographic_size = half_height;
    cam->background = background;
    cam->set_target(std::make_shared<engine::render_texture>(w, h));
    return cam;
}

engine::pixel_image read_png(const std::filesystem::path& file) {
    engine::pixel_image img;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return img;
    // Brings whatever format the PNG loaded as to four bytes in the order R, G, B, A, which the
    // loop below indexes directly.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    img.width = s->w;
    img.height = s->h;
    img.pixels.reserve(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are found by pitch, since a surface may pad them beyond w x 4 bytes.
            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            img.pixels.push_back(engine::pack_rgba(p[0], p[1], p[2], p[3]));
        }
    SDL_FreeSurface(s);
    return img;
}

bool near_pixel(std::uint32_t a, std::uint32_t b, int tolerance) {
    // Alpha is compared like the other channels. With tolerance 2, 0x400040FF matches 0x420040FF
    // but not 0x430040FF.
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = static_cast<int>(a >> shift & 255), cb = static_cast<int>(b >> shift & 255);
        if (std::abs(ca - cb) > tolerance) return false;
    }
    return true;
}

std::string hex(std::uint32_t rgba) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", rgba);
    return buf;
}

}  // namespace render_test
