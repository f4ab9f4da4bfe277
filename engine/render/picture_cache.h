// The CPU side of pictures: fonts, decoded PNGs, rasterised emoji and text runs and generated shapes, as
// RGBA images with a chain of half-size levels so that small draws do not alias. Sizes are answered
// without a video device, so headless runs can lay things out.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw.h"

struct SDL_Surface;
struct _TTF_Font;

namespace engine {

struct font_paths {
    std::filesystem::path text;   // regular text
    std::filesystem::path bold;   // bold text
    std::filesystem::path emoji;  // a colour bitmap font
};

// One picture's pixels: level 0 at full size, each further level half as large (built on first use).
class picture_image {
public:
    explicit picture_image(SDL_Surface* full);
    ~picture_image();
    picture_image(const picture_image&) = delete;
    picture_image& operator=(const picture_image&) = delete;

    int width() const;
    int height() const;
    // Level i, or the smallest level when the chain is shorter.
    SDL_Surface* level(int i);
    int level_index(int i);  // the level `level(i)` returns

    long last_used = 0;

private:
    std::vector<SDL_Surface*> levels_;
};

class picture_cache {
public:
    picture_cache(std::filesystem::path asset_root, logger* log);
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;

    // Opens the three fonts; false with a message naming the missing file.
    bool open_fonts(const font_paths& fonts, std::string* error);

    vec2 picture_size(const picture& p);
    vec2 measure_text(std::string_view text, const text_style& style);
    // The pixels of a picture; null for a solid colour, an empty text and pictures that cannot be made
    // (a missing PNG is logged once). `frame` marks the entry as used.
    picture_image* image(const picture& p, long frame);
    // Drops text runs not drawn for a while (texts change often; glyphs and PNGs stay).
    void end_frame(long frame);

    // A stable key per distinct picture (what a texture cache keys on).
    static std::string key_of(const picture& p);

    static constexpr int emoji_font_size = 109;  // the colour font's only bitmap strike
    static constexpr int shape_size = 256;       // generated circles and rounded squares
    static constexpr long text_keep_frames = 300;

private:
    _TTF_Font* font(int size, bool bold);
    SDL_Surface* make(const picture& p);

    std::filesystem::path root_;
    logger* log_;
    font_paths paths_;
    bool ttf_ready_ = false;
    _TTF_Font* emoji_ = nullptr;
    std::map<std::pair<bool, int>, _TTF_Font*> fonts_;
    std::unordered_map<std::string, std::unique_ptr<picture_image>> images_;
    std::unordered_map<std::string, bool> failed_;  // pictures that could not be made, logged once
};

}  // namespace engine
