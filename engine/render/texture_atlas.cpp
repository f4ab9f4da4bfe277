/*
 * Packs pictures into page textures and hands back where each one lies. place() looks the key up
 * first; a new picture is measured with its border, given a rectangle by reserve(), copied there
 * by upload() and only then recorded in the map, so a failure at any step leaves no cell behind.
 * Pages are filled in shelves from the top left, and just the newest page is tried before another
 * is created.
 */
#include "engine/render/texture_atlas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr int border = 1;
}

texture_atlas::texture_atlas(SDL_Renderer* renderer, int page_size)
    : renderer_(renderer), page_size_(std::max(page_size, 4)) {}

texture_atlas::~texture_atlas() {
    for (page& p : pages_) SDL_DestroyTexture(p.texture);
}

const texture_atlas::cell* texture_atlas::place(const std::string& key, SDL_Surface* pixels) {
    // A known key returns its first cell without looking at pixels, so a changed picture needs a
    // new key.
    if (auto it = cells_.find(key); it != cells_.end()) return &it->second;
    if (!pixels || pixels->w <= 0 || pixels->h <= 0 || pixels->format->format != SDL_PIXELFORMAT_RGBA32)
        return nullptr;
    // The rectangle is reserved with the border, but the cell describes just the picture inside
    // it. On a 1024 page, a 100x50 picture at the origin takes 102x52 and gets u from 1/1024 to
    // 101/1024.
    const int w = pixels->w + 2 * border, h = pixels->h + 2 * border;
    int index = 0, x = 0, y = 0;
    if (!reserve(w, h, index, x, y)) return nullptr;
    if (!upload(pages_[index].texture, pixels, x, y)) return nullptr;
    const float size = static_cast<float>(page_size_);
    cell c;
    c.page = pages_[index].texture;
    c.uv_min = {static_cast<float>(x + border) / size, static_cast<float>(y + border) / size};
    c.uv_max = {static_cast<float>(x + border + pixels->w) / size,
                static_cast<float>(y + border + pixels->h) / size};
    // Elements of an unordered_map keep their address when it grows, so the returned pointer stays
    // valid as more pictures are placed.
    return &cells_.emplace(key, c).first->second;
}

bool texture_atlas::reserve(int w, int h, int& page_index, int& x, int& y) {
    if (w > page_size_ || h > page_size_) return false;
    if (!pages_.empty()) {
        page& p = pages_.back();
        if (p.next_x + w > page_size_) {  // the shelf is full: open the next one below it
            p.shelf_y += p.shelf_height;
            p.shelf_height = 0;
            p.next_x = 0;
        }
        // The larger of the two heights is tested because a tall picture may deepen the open
        // shelf; nothing lies below it yet.
        if (p.shelf_y + std::max(p.shelf_height, h) <= page_size_) {
            page_index = static_cast<int>(pages_.size()) - 1;
            x = p.next_x;
            y = p.shelf_y;
            p.next_x += w;
            p.shelf_height = std::max(p.shelf_height, h);
            return true;
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       page_size_, page_size_);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // The new page starts with this picture already on its first shelf: height h, next free column
    // w.
    pages_.push_back({t, 0, h, w});
    page_index = static_cast<int>(pages_.size()) - 1;
    x = 0;
    y = 0;
    return true;
}

bool texture_atlas::upload(SDL_Texture* page, SDL_Surface* pixels, int x, int y) {
    const int w = pixels->w, h = pixels->h;
    const int bw = w + 2 * border, bh = h + 2 * border;
    std::vector<std::uint32_t> framed(static_cast<std::size_t>(bw) * bh);
    auto src_row = [&](int row) {
        // Rows -1 and h, asked for by the border, repeat the first and last rows, so the corners
        // get the picture's corner pixels.
        row = std::clamp(row, 0, h - 1);
        // The pitch counts bytes and may include padding after each row, so the offset is added to
        // a byte pointer before the cast.
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                      static_cast<std::ptrdiff_t>(row) * pixels->pitch);
    };
    for (int j = 0; j < bh; ++j) {
        const std::uint32_t* in = src_row(j - border);
        std::uint32_t* out = framed.data() + static_cast<std::size_t>(j) * bw;
        std::memcpy(out + border, in, static_cast<std::size_t>(w) * 4);
        for (int b = 0; b < border; ++b) {
            out[b] = in[0];
            out[bw - 1 - b] = in[w - 1];
        }
    }
    const SDL_Rect area{x, y, bw, bh};
    return SDL_UpdateTexture(page, &area, framed.data(), bw * 4) == 0;
}

}  // namespace engine
