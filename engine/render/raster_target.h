// A surface that draw items are rasterised into: an off-screen RGBA surface drawn by SDL's software
// renderer (headless screenshots, render textures), or a renderer owned elsewhere (the window's). Each
// target keeps the textures it made from the picture cache, since textures belong to one renderer.
#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw.h"
#include "engine/render/picture_cache.h"
#include "engine/render/view_mapping.h"

namespace engine {

class raster_target {
public:
    // A target with its own width x height surface; null with the reason on failure.
    static std::unique_ptr<raster_target> offscreen(int width, int height, std::string* error = nullptr);
    // A target drawing through someone else's renderer; the renderer must outlive this target.
    explicit raster_target(SDL_Renderer* borrowed);
    ~raster_target();
    raster_target(const raster_target&) = delete;
    raster_target& operator=(const raster_target&) = delete;

    vec2 size() const;
    void clear(color c);
    // World items go through `view`; screen items (view null) are already in target pixels.
    // Returns the number of triangles drawn.
    int draw(const draw_item& item, const view_mapping* view, picture_cache& pictures, long frame);
    // Pixels as 0xRRGGBBAA, row by row from the top-left corner.
    std::vector<std::uint32_t> read_pixels();
    std::uint32_t read_pixel(int x, int y);  // 0 outside
    bool save_png(const std::filesystem::path& path, std::string* error = nullptr);
    // Frees the textures of text runs not drawn for a while.
    void end_frame(long frame);

private:
    raster_target(SDL_Renderer* r, SDL_Surface* own_surface);
    struct texture_entry {
        SDL_Texture* texture = nullptr;
        long last_used = 0;
        bool transient = false;
    };
    SDL_Texture* texture_for(const picture& p, picture_image& img, int level, long frame);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, off-screen targets only
    std::unordered_map<std::string, texture_entry> textures_;
    // Scratch buffers reused between draws.
    std::vector<vertex> expanded_;
    std::vector<int> expanded_indices_;
    std::vector<SDL_Vertex> out_;
};

}  // namespace engine
