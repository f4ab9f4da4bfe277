/*
 * Draws pictures through an SDL renderer, either one it owns together with an off-screen surface
 * or one it borrows. draw() converts an item to pixel-space vertices, finds its texture in the
 * atlas or in a map of single textures, and appends its triangles to a run that shares one
 * texture. flush() sends that run to SDL as a single geometry call. Clearing, reading pixels and
 * ending a frame flush first, because queued triangles are not yet part of the picture. Pixels
 * come from the picture_cache passed to draw().
 */
#include "engine/render/raster_target.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

namespace {

// Clamps before scaling, so tints outside 0..1 saturate instead of wrapping; 0.5 becomes 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

color mix(color a, color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A rounded rectangle drawn as nine patches, so that its corners stay round however it is stretched:
// the corners take the picture's corner squares at their own pixel size, the edges and middle stretch.
// Each patch has its own corners; an opaque one overlaps its neighbours by half a pixel across the inner
// seams (all solid there), so that rasterisers that leave hairline gaps between triangles show no seams. A
// translucent one does not overlap, since the overlap would blend twice.
void nine_slice(const vertex (&q)[4], float corner_fraction, std::vector<vertex>& out,
                std::vector<int>& idx) {
    // The corners of q run around the quad, with 0 to 1 as the top side and 0 to 3 as the left
    // one. Taking side lengths instead of coordinates lets a rotated quad work too.
    float w = distance(q[0].pos, q[1].pos), h = distance(q[0].pos, q[3].pos);
    float cf = std::clamp(corner_fraction, 0.0f, 0.5f);
    // The radius follows the shorter side. For 200 x 100 pixels and a fraction of 0.2, r is 20, so
    // the cuts fall at 0.1 and 0.9 across and at 0.2 and 0.8 down, while the texture is cut at 0.2
    // and 0.8 both ways.
    float r = cf * std::min(w, h);
    float s[4] = {0, w > 0 ? r / w : 0, w > 0 ? 1 - r / w : 1, 1};
    float t[4] = {0, h > 0 ? r / h : 0, h > 0 ? 1 - r / h : 1, 1};
    float uv[4] = {0, cf, 1 - cf, 1};
    bool opaque = q[0].tint.a >= 1 && q[1].tint.a >= 1 && q[2].tint.a >= 1 && q[3].tint.a >= 1;
    const float pad = opaque ? 0.5f : 0.0f;
    const float pad_s = w > 0 ? pad / w : 0, pad_t = h > 0 ? pad / h : 0;
    // Interpolates position and tint between the four corners, so a colour gradient runs on
    // smoothly across the patches.
    auto corner = [&](float a, float b, float u, float v) {
        vec2 top = lerp(q[0].pos, q[1].pos, a), bottom = lerp(q[3].pos, q[2].pos, a);
        color ct = mix(q[0].tint, q[1].tint, a), cb = mix(q[3].tint, q[2].tint, a);
        return vertex{lerp(top, bottom, b), mix(ct, cb, b), {u, v}};
    };
    // Moves a patch edge by `pad` (in 0..1 of the side) and its texture coordinate along with it.
    auto widen = [](float(&k)[4], float(&uvk)[4], int i, float pad, float& lo, float& hi, float& ulo,
                    float& uhi) {
        lo = k[i], hi = k[i + 1], ulo = uvk[i], uhi = uvk[i + 1];
        float span = hi - lo, uspan = uhi - ulo;
        // A patch can have no width, as the middle one at fraction 0.5, and then its texture
        // coordinate does not move.
        float per = span > 1e-6f ? uspan / span : 0;
        // Only inner seams are widened. The outer edges of patches 0 and 2 stay put, so the shape
        // does not grow.
        if (i > 0) lo -= pad, ulo -= pad * per;
        if (i < 2) hi += pad, uhi += pad * per;
    };
    out.clear();
    idx.clear();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float s0, s1, u0, u1, t0, t1, v0, v1;
            widen(s, uv, i, pad_s, s0, s1, u0, u1);
            widen(t, uv, j, pad_t, t0, t1, v0, v1);
            int a = static_cast<int>(out.size());
            out.push_back(corner(s0, t0, u0, v0));
            out.push_back(corner(s1, t0, u1, v0));
            out.push_back(corner(s1, t1, u1, v1));
            out.push_back(corner(s0, t1, u0, v1));
            // Two triangles per patch make 18 in all, an even number, so a rounded rectangle does
            // not force draw() to end its run.
            idx.insert(idx.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
        }
}

// The level of detail that keeps texels at least as dense as pixels: from the first triangle that has
// an area, the ratio of its pixel area to its texel area.
int pick_level(const SDL_Vertex* v, const int* idx, int count, int tex_w, int tex_h) {
    for (int k = 0; k + 2 < count; k += 3) {
        const SDL_Vertex &a = v[idx[k]], &b = v[idx[k + 1]], &c = v[idx[k + 2]];
        // Both cross products give twice the area, so the factor cancels in the ratio. Taking the
        // absolute value makes the winding irrelevant.
        float px = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                            (c.position.x - a.position.x) * (b.position.y - a.position.y));
        float tx = std::abs((b.tex_coord.x - a.tex_coord.x) * (c.tex_coord.y - a.tex_coord.y) -
                            (c.tex_coord.x - a.tex_coord.x) * (b.tex_coord.y - a.tex_coord.y)) *
                   static_cast<float>(tex_w) * static_cast<float>(tex_h);
        // Skips triangles without an area on screen or in the texture, such as the corner patches
        // of a rectangle with radius 0.
        if (px <= 1e-6f || tx <= 1e-6f) continue;
        float scale = std::sqrt(px / tx);  // pixels per texel
        // Rounding down picks the smallest level that is still dense enough: 256 texels across 60
        // pixels give log2(4.27) = 2.09, so level 2 with 64 texels. Enlarged pictures use level 0.
        return scale >= 1 ? 0 : static_cast<int>(std::floor(std::log2(1 / scale)));
    }
    return 0;
}

}  // namespace

std::unique_ptr<raster_target> raster_target::offscreen(int width, int height, std::string* error,
                                                        int atlas_page_size) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + SDL_GetError();
        return std::unique_ptr<raster_target>();
    };
    // Tested before any SDL call, so the message is written here and does not carry an SDL error
    // left over from something else.
    if (width <= 0 || height <= 0) {
        if (error)
            *error =
                "off-screen target of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return fail("no off-screen surface");
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        // The renderer does not own the surface it draws into, so a failure here has to free it.
        SDL_FreeSurface(s);
        return fail("no software renderer");
    }
    return std::unique_ptr<raster_target>(new raster_target(r, s, atlas_page_size));
}

// A null own_surface marks a borrowed renderer. The other methods test surface_ to tell the two
// cases apart.
raster_target::raster_target(SDL_Renderer* r, SDL_Surface* own_surface, int atlas_page_size)
    : renderer_(r), surface_(own_surface), atlas_(std::make_unique<texture_atlas>(r, atlas_page_size)) {
    // Geometry without a texture uses the renderer's own blend mode, so translucent solid colours
    // depend on this.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

raster_target::raster_target(SDL_Renderer* borrowed, int atlas_page_size)
    : raster_target(borrowed, nullptr, atlas_page_size) {}

// Textures go before the renderer that made them, and the renderer before the surface it draws
// into. A borrowed renderer lives on, so its textures have to be destroyed one by one here.
raster_target::~raster_target() {
    atlas_.reset();
    for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

// Gives the size in the units that draw() takes for vertices. A renderer without a logical size
// reports 0 x 0 and falls back to its output size.
vec2 raster_target::size() const {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w, h = surface_->h;
    } else {
        SDL_RenderGetLogicalSize(renderer_, &w, &h);  // a window that letterboxes draws in logical pixels
        if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

void raster_target::clear(color c) {
    // Sends items queued earlier before the background is painted; otherwise they would show up on
    // top of it.
    flush();
    int lw = 0, lh = 0, ow = 0, oh = 0;
    if (!surface_) {
        SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    }
    if (lw > 0 && lh > 0 && (lw != ow || lh != oh)) {
        // A letterboxing window: the bars beside the logical area stay black, the area gets the colour.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // SDL_RenderClear covers the whole output whatever the logical size, while the rectangle
        // below is in logical pixels and so leaves the bars black.
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        const SDL_Rect area{0, 0, lw, lh};
        SDL_RenderFillRect(renderer_, &area);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(renderer_);
}

// Keyed by the level that really exists, so requests beyond the end of the chain share one
// texture. A failed creation returns null and is not remembered, so the next draw tries again.
SDL_Texture* raster_target::texture_for(const picture& p, picture_image& img, int level, long frame) {
    int actual = img.level_index(level);
    std::string key = picture_cache::key_of(p) + '#' + std::to_string(actual);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.last_used = frame;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, img.level(actual));
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // The last field marks text as transient, which lets end_frame() drop it.
    textures_[key] = {t, frame, p.type == picture::kind::text};
    return t;
}

// Returns the number of triangles queued, or 0 when the item is skipped. A null view means that
// the vertices are already in pixels. Later items paint over earlier ones, so runs go out in the
// order of the calls.
int raster_target::draw(const draw_item& item, const view_mapping* view, picture_cache& pictures,
                        long frame) {
    if (item.vertices.empty() || item.indices.size() < 3) return 0;
    const std::vector<vertex>* verts = &item.vertices;
    const std::vector<int>* indices = &item.indices;
    // Only a plain quad can be cut into nine patches; other meshes with this picture are drawn as
    // they are.
    if (item.source.type == picture::kind::rounded_rect && item.vertices.size() == 4) {
        vertex q[4];
        for (int i = 0; i < 4; ++i) {
            q[i] = item.vertices[i];
            // Mapped before slicing, because the corner radius and the half-pixel overlap are
            // meant in pixels.
            if (view) q[i].pos = view->to_pixels(q[i].pos);
        }
        nine_slice(q, item.source.corner_radius, expanded_, expanded_indices_);
        verts = &expanded_;
        indices = &expanded_indices_;
        view = nullptr;  // already in pixels
    }

    vec2 target = size();
    out_.resize(verts->size());
    float lo_x = 1e30f, lo_y = 1e30f, hi_x = -1e30f, hi_y = -1e30f;
    for (std::size_t i = 0; i < verts->size(); ++i) {
        const vertex& v = (*verts)[i];
        vec2 p = view ? view->to_pixels(v.pos) : v.pos;
        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
        lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
        out_[i] = {{p.x, p.y},
                   {channel(v.tint.r), channel(v.tint.g), channel(v.tint.b), channel(v.tint.a)},
                   {v.uv.x, v.uv.y}};
    }
    // Compares the bounding box with the target before the picture is requested, so an item that
    // is out of view does not cause its image or texture to be built.
    if (hi_x < 0 || hi_y < 0 || lo_x > target.x || lo_y > target.y) return 0;

    // Drops an incomplete last triangle: 8 indices count as 6.
    int count = static_cast<int>(indices->size()) / 3 * 3;
    // One index out of range rejects the whole item, before anything of it has joined the run.
    for (int k = 0; k < count; ++k)
        if ((*indices)[k] < 0 || (*indices)[k] >= static_cast<int>(out_.size())) return 0;

    SDL_Texture* tex = nullptr;
    // A solid colour keeps a null texture and is drawn from the vertex tints alone.
    if (item.source.type != picture::kind::solid) {
        picture_image* img = pictures.image(item.source, frame);
        if (!img) return 0;
        // Has to run before the atlas rewrites the texture coordinates, since it compares them
        // with the picture's own size.
        int level = pick_level(out_.data(), indices->data(), count, img->width(), img->height());
        // Text stays out of the atlas and gets textures of its own, which can be dropped one at a
        // time when the text changes.
        if (item.source.type != picture::kind::text) {
            int actual = img->level_index(level);
            std::string key = picture_cache::key_of(item.source) + '#' + std::to_string(actual);
            if (const texture_atlas::cell* cell = atlas_->place(key, img->level(actual))) {
                tex = cell->page;
                // Moves the coordinates from the whole picture to its cell on the page. Pictures
                // on the same page can then share a run.
                for (SDL_Vertex& v : out_) {
                    vec2 uv = cell->to_page({v.tex_coord.x, v.tex_coord.y});
                    v.tex_coord = {uv.x, uv.y};
                }
            }
        }
        // Reached by text and by pictures for which the atlas returned no cell.
        if (!tex) tex = texture_for(item.source, *img, level, frame);
        if (!tex) return 0;
    }
    // A run has one texture, so a change ends it. The new texture is set after flush(), which
    // resets run_texture_.
    if (tex != run_texture_) flush();
    run_texture_ = tex;
    const int base = static_cast<int>(run_vertices_.size());
    run_vertices_.insert(run_vertices_.end(), out_.begin(), out_.end());
    // Indices are shifted past the vertices already in the run: with 4 there, an item's 0, 1, 2
    // become 4, 5, 6.
    for (int k = 0; k < count; ++k) run_indices_.push_back(base + (*indices)[k]);
    // The software renderer draws two triangles that make an axis-aligned rectangle as one scaled copy;
    // a run ends after an odd triangle count, so that no pair ever spans two items.
    if (count / 3 % 2 != 0) flush();
    return count / 3;
}

// Does nothing for an empty run, so it can be called freely and draw_calls_ counts only real
// submissions. Clearing the vectors keeps their memory for the next run.
void raster_target::flush() {
    if (run_indices_.empty()) return;
    SDL_RenderGeometry(renderer_, run_texture_, run_vertices_.data(), static_cast<int>(run_vertices_.size()),
                       run_indices_.data(), static_cast<int>(run_indices_.size()));
    ++draw_calls_;
    run_vertices_.clear();
    run_indices_.clear();
    run_texture_ = nullptr;
}

// Gives the count since the previous call and starts again from 0. A run that is still queued is
// not included until it is flushed.
int raster_target::take_draw_calls() {
    return std::exchange(draw_calls_, 0);
}

// Returns rows from the top down, each pixel packed as red, green, blue and alpha from the highest
// byte, so opaque red is 0xFF0000FF. An empty result means that the renderer could not be read.
std::vector<std::uint32_t> raster_target::read_pixels() {
    vec2 s = size();
    int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
    std::vector<std::uint8_t> bytes(out.size() * 4);
    flush();
    if (surface_) {
        // SDL keeps a command queue of its own, so the surface is up to date only after this
        // second flush.
        SDL_RenderFlush(renderer_);
        // Copied row by row because the surface's pitch may be wider than w * 4 bytes.
        for (int y = 0; y < h; ++y)
            std::memcpy(bytes.data() + static_cast<std::size_t>(y) * w * 4,
                        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        static_cast<std::size_t>(w) * 4);
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), w * 4) != 0) {
        return {};
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = bytes.data() + i * 4;
        out[i] = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    return out;
}

// Packs the pixel as read_pixels() does. A position outside the target and a failed read both give
// 0, which cannot be told from transparent black.
std::uint32_t raster_target::read_pixel(int x, int y) {
    vec2 s = size();
    if (x < 0 || y < 0 || x >= static_cast<int>(s.x) || y >= static_cast<int>(s.y)) return 0;
    std::uint8_t p[4] = {0, 0, 0, 0};
    flush();
    if (surface_) {
        SDL_RenderFlush(renderer_);
        std::memcpy(p, static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
    } else {
        SDL_Rect r{x, y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return 0;
    }
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

bool raster_target::save_png(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    vec2 s = size();
    int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    std::vector<std::uint32_t> px = read_pixels();
    if (px.empty()) return fail(std::string("pixels not readable: ") + SDL_GetError());
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return fail(SDL_GetError());
    // Unpacks by shifts, the reverse of read_pixels(), so the byte order in the file does not
    // depend on the machine.
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = px[static_cast<std::size_t>(y) * w + x];
            row[x * 4 + 0] = static_cast<std::uint8_t>(v >> 24);
            row[x * 4 + 1] = static_cast<std::uint8_t>(v >> 16);
            row[x * 4 + 2] = static_cast<std::uint8_t>(v >> 8);
            row[x * 4 + 3] = static_cast<std::uint8_t>(v);
        }
    }
    std::error_code ec;
    // An error here is not reported on its own; if the folder is still missing, the write below
    // fails and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // A name of this process's own, so two runs saving the same picture never share a half-written file.
    std::filesystem::path tmp = path;
    tmp += ".tmp" + std::to_string(getpid());
    int rc = IMG_SavePNG(out, tmp.c_str());
    SDL_FreeSurface(out);
    if (rc != 0) return fail(std::string("not written: ") + IMG_GetError());
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces an older picture in a single step.
    std::filesystem::rename(tmp, path, ec);
    if (ec) return fail("not written: " + ec.message());
    return true;
}

void raster_target::end_frame(long frame) {
    // The queued run may still point to a texture that is about to be destroyed.
    flush();
    std::erase_if(textures_, [&](auto& kv) {
        // Uses the same limit as the picture cache: a text texture unused for 300 frames stays and
        // goes after 301. Other textures remain until the target is destroyed.
        if (!kv.second.transient || frame - kv.second.last_used <= picture_cache::text_keep_frames)
            return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace engine
