// Pictures packed into a few large textures of one renderer, so that a run of sprites sharing a page
// draws in one call. Each picture keeps a one-pixel border copied from its own edge pixels, so that
// filtering at its rim samples what a texture of its own would (clamped to its edge), never a neighbour.
// Pages are filled shelf by shelf and kept for the renderer's life, like the textures they replace.
#pragma once

#include <SDL2/SDL_render.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class texture_atlas {
public:
    // Where a picture lies: its page and the texture coordinates of its corners there.
    struct cell {
        SDL_Texture* page = nullptr;
        vec2 uv_min{};
        vec2 uv_max{};
        // A point given in 0..1 across the picture, in 0..1 across the page.
        vec2 to_page(vec2 uv) const {
            return {uv_min.x + uv.x * (uv_max.x - uv_min.x), uv_min.y + uv.y * (uv_max.y - uv_min.y)};
        }
    };

    static constexpr int default_page_size = 1024;

    // Pages of page_size x page_size pixels; the renderer must outlive the atlas.
    texture_atlas(SDL_Renderer* renderer, int page_size = default_page_size);
    ~texture_atlas();
    texture_atlas(const texture_atlas&) = delete;
    texture_atlas& operator=(const texture_atlas&) = delete;

    // The cell of `key`, placing `pixels` (RGBA32) there on first use; null when the picture is larger
    // than a page or the renderer refuses a texture (the caller then draws it from a texture of its own).
    const cell* place(const std::string& key, SDL_Surface* pixels);
    int page_count() const { return static_cast<int>(pages_.size()); }
    int page_size() const { return page_size_; }

private:
    struct page {
        SDL_Texture* texture = nullptr;
        int shelf_y = 0;       // top of the open shelf
        int shelf_height = 0;  // its height so far
        int next_x = 0;        // where the next picture on it starts
    };
    bool reserve(int w, int h, int& page_index, int& x, int& y);
    bool upload(SDL_Texture* page, SDL_Surface* pixels, int x, int y);

    SDL_Renderer* renderer_;
    int page_size_;
    std::vector<page> pages_;
    std::unordered_map<std::string, cell> cells_;
};

}  // namespace engine
