// A surface that draw items are rasterised into: an off-screen RGBA surface drawn by SDL's software
// renderer (headless screenshots, render textures), or a renderer owned elsewhere (the window's). Each
// target keeps the textures it made from the picture cache, since textures belong to one renderer:
// emoji, PNGs and shapes in a texture atlas, text runs (which come and go) in textures of their own.
//
// Consecutive items that sample the same texture (an atlas page, or none for solid colours) are
// queued and drawn in one call; the queue is drawn before anything reads or clears the target, at
// end_frame and on flush().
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
#include "engine/render/texture_atlas.h"
#include "engine/render/view_mapping.h"

namespace engine {

class raster_target {
public:
    // A target with its own width x height surface; null with the reason on failure.
    static std::unique_ptr<raster_target> offscreen(int width, int height, std::string* error = nullptr,
                                                    int atlas_page_size = texture_atlas::default_page_size);
    // A target drawing through someone else's renderer; the renderer must outlive this target.
    explicit raster_target(SDL_Renderer* borrowed, int atlas_page_size = texture_atlas::default_page_size);
    ~raster_target();
    raster_target(const raster_target&) = delete;
    raster_target& operator=(const raster_target&) = delete;

    vec2 size() const;
    void clear(color c);
    // World items go through `view`; screen items (view null) are already in target pixels.
    // Returns the number of triangles drawn (or queued).
    int draw(const draw_item& item, const view_mapping* view, picture_cache& pictures, long frame);
    // Draws what is queued.
    void flush();
    // Draw calls made since the last ask.
    int take_draw_calls();
    // Pixels as 0xRRGGBBAA, row by row from the top-left corner.
    std::vector<std::uint32_t> read_pixels();
    std::uint32_t read_pixel(int x, int y);  // 0 outside
    bool save_png(const std::filesystem::path& path, std::string* error = nullptr);
    // Frees the textures of text runs not drawn for a while.
    void end_frame(long frame);

private:
    raster_target(SDL_Renderer* r, SDL_Surface* own_surface, int atlas_page_size);
    struct texture_entry {
        SDL_Texture* texture = nullptr;
        long last_used = 0;
        bool transient = false;
    };
    SDL_Texture* texture_for(const picture& p, picture_image& img, int level, long frame);
    void queue(SDL_Texture* texture, int triangles);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, off-screen targets only
    std::unique_ptr<texture_atlas> atlas_;
    std::unordered_map<std::string, texture_entry> textures_;  // text runs and pictures larger than a page
    // Scratch buffers reused between draws.
    std::vector<vertex> expanded_;
    std::vector<int> expanded_indices_;
    std::vector<SDL_Vertex> out_;
    // The queued run: its texture, vertices and triangles.
    SDL_Texture* run_texture_ = nullptr;
    std::vector<SDL_Vertex> run_vertices_;
    std::vector<int> run_indices_;
    int draw_calls_ = 0;
};

}  // namespace engine
