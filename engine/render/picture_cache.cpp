/*
 * Turns picture descriptions into RGBA pixels on the CPU and keeps them under a string key.
 * image() builds the key, looks through the finished images and then the known failures, and only
 * after that has make() render, decode or generate a surface. Half-size levels are derived from
 * that surface when a caller first asks for them. Measuring and rendering share one font per
 * weight and size, so text and emoji yield nothing until open_fonts() has run. Text entries age
 * out through end_frame(), while the others stay for the life of the cache.
 */
#include "engine/render/picture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Takes over s: the result is either s itself or a converted copy, and the source is freed even
// when the conversion fails. Null passes through, so the result of a failed render or load can be
// handed in directly.
SDL_Surface* to_rgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// Half-size copy (2 x 2 box filter, colours weighted by alpha so edges do not darken).
SDL_Surface* halve(SDL_Surface* src) {
    // Odd sizes round down but a side never drops below 1: 5 x 3 becomes 2 x 1.
    int w = std::max(1, src->w / 2), h = std::max(1, src->h / 2);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dst) return nullptr;
    // The clamp matters for a side of one pixel, where 2 * x + 1 would read past the edge.
    auto px = [&](int x, int y) {
        x = std::min(x, src->w - 1);
        y = std::min(y, src->h - 1);
        return static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch + x * 4;
    };
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < w; ++x) {
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the column and bit 1 the row of the 2 x 2 block.
                const std::uint8_t* p = px(2 * x + (k & 1), 2 * y + (k >> 1));
                r += p[0] * p[3];
                g += p[1] * p[3];
                b += p[2] * p[3];
                a += p[3];
            }
            std::uint8_t* o = row + x * 4;
            // Dividing by the alpha sum undoes the weighting. One opaque red pixel among three
            // transparent ones gives 255 * 255 / 255 = 255 red with alpha 255 / 4 = 63, so the
            // colour keeps its strength and only the coverage falls. Four transparent pixels would
            // divide by zero, hence the test.
            o[0] = a ? static_cast<std::uint8_t>(r / a) : 0;
            o[1] = a ? static_cast<std::uint8_t>(g / a) : 0;
            o[2] = a ? static_cast<std::uint8_t>(b / a) : 0;
            o[3] = static_cast<std::uint8_t>(a / 4);
        }
    }
    return dst;
}

// A white square of `size` pixels with rounded corners of radius fraction `radius` (0.5: a circle) and
// an anti-aliased edge.
SDL_Surface* rounded_square(int size, float radius) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    float half = size / 2.0f;
    float r = std::clamp(radius, 0.0f, 0.5f) * static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < size; ++x) {
            // qx and qy measure how far the pixel centre lies beyond the inner square whose
            // corners are the centres of the arcs. At radius 0.5 that square shrinks to the middle
            // point, and dist becomes the distance to a circle.
            float qx = std::abs(x + 0.5f - half) - (half - r);
            float qy = std::abs(y + 0.5f - half) - (half - r);
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            float dist = outside + std::min(std::max(qx, qy), 0.0f) - r;
            // Coverage falls from 1 to 0 across the one pixel around the outline: dist -0.5 gives
            // 1, 0 gives 0.5 and 0.5 gives 0.
            float coverage = std::clamp(0.5f - dist, 0.0f, 1.0f);
            std::uint8_t* o = row + x * 4;
            // Pixels outside the shape stay white at zero alpha, so linear filtering does not
            // blend a dark colour into the edge.
            o[0] = o[1] = o[2] = 255;
            o[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return s;
}

// Text is rendered in white so that the vertex tint, which multiplies the texture, decides its
// final colour.
constexpr SDL_Color white{255, 255, 255, 255};

}  // namespace

// ---- picture_image ----

picture_image::picture_image(SDL_Surface* full) {
    // Takes ownership of full, which must not be null: the size and level methods read the first
    // level without a check.
    levels_.push_back(full);
}

picture_image::~picture_image() {
    for (SDL_Surface* s : levels_) SDL_FreeSurface(s);
}

int picture_image::width() const {
    return levels_.front()->w;
}
int picture_image::height() const {
    return levels_.front()->h;
}

// Extends the chain one halving at a time and stops early when the smaller side is 4 or less or a
// halving fails. A 256 x 256 picture has sides 256, 128, 64, 32, 16, 8 and 4, so asking for level
// 9 gives 6. A negative i gives 0.
int picture_image::level_index(int i) {
    while (static_cast<int>(levels_.size()) <= i) {
        SDL_Surface* last = levels_.back();
        if (std::min(last->w, last->h) <= 4) break;
        SDL_Surface* next = halve(last);
        if (!next) break;
        levels_.push_back(next);
    }
    return std::clamp(i, 0, static_cast<int>(levels_.size()) - 1);
}

SDL_Surface* picture_image::level(int i) {
    return levels_[level_index(i)];
}

// ---- picture_cache ----

picture_cache::picture_cache(std::filesystem::path asset_root, logger* log)
    : root_(std::move(asset_root)), log_(log) {
    // Remembered so that the destructor calls TTF_Quit only after a successful start; open_fonts()
    // reports a failed one.
    ttf_ready_ = TTF_Init() == 0;
}

// Fonts have to be closed while the font library is still running, so TTF_Quit comes last.
picture_cache::~picture_cache() {
    images_.clear();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (emoji_) TTF_CloseFont(emoji_);
    if (ttf_ready_) TTF_Quit();
}

bool picture_cache::open_fonts(const font_paths& fonts, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!ttf_ready_) return fail(std::string("the font library did not start: ") + TTF_GetError());
    // Stored before the calls to font() below, which take their file from paths_.
    paths_ = fonts;
    struct {
        const char* what;
        const std::filesystem::path& path;
    } wanted[] = {{"text", fonts.text}, {"bold text", fonts.bold}, {"emoji", fonts.emoji}};
    for (auto& w : wanted) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(w.path, ec))
            return fail(std::string(w.what) + " font not found: " + w.path.string());
    }
    emoji_ = TTF_OpenFont(fonts.emoji.c_str(), emoji_font_size);
    if (!emoji_) return fail("emoji font " + fonts.emoji.string() + " does not open: " + TTF_GetError());
    // Opening each face at one size proves that it loads and leaves it in fonts_ for later use.
    if (!font(40, false))
        return fail("text font " + fonts.text.string() + " does not open: " + TTF_GetError());
    if (!font(40, true))
        return fail("bold font " + fonts.bold.string() + " does not open: " + TTF_GetError());
    return true;
}

// The returned font stays owned by the cache. The size is clamped before the lookup, so 0 and 1
// share an entry. A font that does not open is not remembered, and the next call tries again.
_TTF_Font* picture_cache::font(int size, bool bold) {
    size = std::clamp(size, 1, 1000);
    auto key = std::make_pair(bold, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path& path = bold ? paths_.bold : paths_.text;
    if (path.empty()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (f) fonts_[key] = f;
    return f;
}

// The first character encodes the kind, and end_frame() relies on it to recognise text. Bold text
// "Hi" at size 24 gives the kind's letter followed by "24b|Hi". Only options that change the
// pixels of a kind go in; a corner radius counts in thousandths, so 0.2 is written as 200.
std::string picture_cache::key_of(const picture& p) {
    std::string k;
    k += static_cast<char>('a' + static_cast<int>(p.type));
    if (p.type == picture::kind::text) k += std::to_string(p.font_size) + (p.bold ? "b" : "r");
    if (p.type == picture::kind::rounded_rect) k += std::to_string(std::lround(p.corner_radius * 1000));
    k += '|';
    k += p.key;
    return k;
}

vec2 picture_cache::measure_text(std::string_view text, const text_style& style) {
    TTF_Font* f = font(style.size, style.bold);
    if (!f) return {0, 0};
    int w = 0, h = TTF_FontHeight(f);
    // Empty text keeps width 0 but still reports the line height.
    if (!text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

vec2 picture_cache::picture_size(const picture& p) {
    switch (p.type) {
        case picture::kind::solid:
        case picture::kind::circle:
        case picture::kind::rounded_rect:
            return {1, 1};
        case picture::kind::text:
            return measure_text(p.key, {p.font_size, p.bold});
        case picture::kind::emoji:
        case picture::kind::image:
            break;
    }
    // Emoji and images have to be built to know their size. Frame 0 does not make an existing
    // entry look older, since image() keeps the larger frame number.
    picture_image* img = image(p, 0);
    return img ? vec2{static_cast<float>(img->width()), static_cast<float>(img->height())} : vec2{1, 1};
}

// The caller owns the surface. Null means there is nothing to draw or that it could not be made.
SDL_Surface* picture_cache::make(const picture& p) {
    switch (p.type) {
        case picture::kind::solid:
            return nullptr;
        case picture::kind::circle:
            return rounded_square(shape_size, 0.5f);
        case picture::kind::rounded_rect:
            return rounded_square(shape_size, p.corner_radius);
        case picture::kind::emoji:
            if (!emoji_ || p.key.empty()) return nullptr;
            return to_rgba(TTF_RenderUTF8_Blended(emoji_, p.key.c_str(), white));
        case picture::kind::text: {
            TTF_Font* f = font(p.font_size, p.bold);
            if (!f || p.key.empty()) return nullptr;
            return to_rgba(TTF_RenderUTF8_Blended(f, p.key.c_str(), white));
        }
        case picture::kind::image: {
            std::filesystem::path file = root_ / p.key;
            SDL_Surface* s = IMG_Load(file.c_str());
            if (!s && log_)
                log_->error("image \"" + p.key + "\" does not load (" + file.string() +
                            "): " + IMG_GetError());
            return to_rgba(s);
        }
    }
    return nullptr;
}

picture_image* picture_cache::image(const picture& p, long frame) {
    bool needs_key =
        p.type == picture::kind::emoji || p.type == picture::kind::text || p.type == picture::kind::image;
    if (p.type == picture::kind::solid || (needs_key && p.key.empty())) return nullptr;
    std::string key = key_of(p);
    if (auto it = images_.find(key); it != images_.end()) {
        it->second->last_used = std::max(it->second->last_used, frame);
        return it->second.get();
    }
    // A failure is not tried again while it is listed here, which also keeps its message from
    // repeating on each draw.
    if (failed_.count(key)) return nullptr;
    SDL_Surface* s = make(p);
    if (!s) {
        if (p.type == picture::kind::emoji && log_)
            log_->error("emoji \"" + p.key + "\" does not render: " + TTF_GetError());
        failed_[key] = true;
        return nullptr;
    }
    auto img = std::make_unique<picture_image>(s);
    img->last_used = frame;
    // Taken before the move. The pointer survives rehashing because the map holds the image
    // through a unique_ptr; it lasts until end_frame() drops the entry.
    picture_image* raw = img.get();
    images_[key] = std::move(img);
    return raw;
}

void picture_cache::end_frame(long frame) {
    // A run last used in frame 100 survives frame 400 and goes in frame 401.
    std::erase_if(images_, [&](const auto& kv) {
        return kv.first[0] == 'a' + static_cast<int>(picture::kind::text) &&
               frame - kv.second->last_used > text_keep_frames;
    });
    // Failed text is forgotten at once, so changing texts do not pile up here and each gets
    // another try.
    std::erase_if(failed_,
                  [](const auto& kv) { return kv.first[0] == 'a' + static_cast<int>(picture::kind::text); });
}

}  // namespace engine
