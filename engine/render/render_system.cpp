/*
 * Turns what the active drawables emit into pixels. Components reach the drawable and camera lists
 * through component_listed; render and render_camera then both advance frame_, call collect to
 * fill and sort the world and screen queues, draw from them and close with finish_frame. Both
 * paths share the queues, the picture cache, the frame counter and the stats. collect has to run
 * before draw_world or draw_screen, since those only walk the index lists it sorted and add to the
 * stats it reset.
 */
#include "engine/render/render_system.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/raster_target.h"

#ifndef MINDBEND_FONT_TEXT
#define MINDBEND_FONT_TEXT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef MINDBEND_FONT_BOLD
#define MINDBEND_FONT_BOLD "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif
#ifndef MINDBEND_FONT_EMOJI
#define MINDBEND_FONT_EMOJI "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
#endif

namespace engine {

// What drawables see while they emit: picture sizes, and a queue that records each item's object layer.
class render_system::collector : public draw_target {
public:
    collector(picture_cache& pictures, std::vector<queued>& world, std::vector<queued>& screen)
        : pictures_(pictures), world_(world), screen_(screen) {}
    // Set by collect before each drawable's draw call, so the items added during that call carry
    // their object's layer for the culling test in draw_world.
    int layer = 0;

    vec2 picture_size(const picture& p) override { return pictures_.picture_size(p); }
    vec2 measure_text(std::string_view text, const text_style& style) override {
        return pictures_.measure_text(text, style);
    }
    // One counter runs across both queues, so no two items of a collection share a sequence and
    // the sort always has a last tie-break.
    void add(draw_item item) override {
        item.sequence = sequence_++;
        (item.space == draw_space::world ? world_ : screen_).push_back({std::move(item), layer});
    }

private:
    picture_cache& pictures_;
    std::vector<queued>& world_;
    std::vector<queued>& screen_;
    long sequence_ = 0;
};

font_paths render_system::default_fonts() {
    return {MINDBEND_FONT_TEXT, MINDBEND_FONT_BOLD, MINDBEND_FONT_EMOJI};
}

std::unique_ptr<render_system> render_system::create(runtime& rt, render_options options,
                                                     std::string* error) {
    font_paths defaults = default_fonts();
    // Only empty entries are filled in, so a caller can replace one font and keep the other
    // defaults.
    if (options.fonts.text.empty()) options.fonts.text = defaults.text;
    if (options.fonts.bold.empty()) options.fonts.bold = defaults.bold;
    if (options.fonts.emoji.empty()) options.fonts.emoji = defaults.emoji;
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<render_system> rs(new render_system(rt, options));
    std::string why;
    if (!rs->pictures_.open_fonts(options.fonts, &why)) {
        if (error) *error = "rendering: " + why;
        return nullptr;
    }
    return rs;
}

render_system::render_system(runtime& rt, render_options options)
    : rt_(rt), options_(std::move(options)), pictures_(rt.assets().root(), &rt.log()) {}

// Defined here because the header only forward-declares raster_target, and destroying the
// unique_ptr members needs the complete type.
render_system::~render_system() = default;

render_system* render_system::of(runtime& rt) {
    return rt.find_system<render_system>();
}

// The old target goes before the new one is made, so the previous renderer must still be alive
// during this call.
void render_system::attach_window(SDL_Renderer* renderer) {
    window_target_.reset();
    if (renderer) window_target_ = std::make_unique<raster_target>(renderer);
}

// A second request before the next rendered frame replaces the first, and the error of an earlier
// attempt is forgotten.
void render_system::request_screenshot(std::filesystem::path file) {
    screenshot_ = std::move(file);
    screenshot_error_.clear();
}

std::optional<pixel_image> render_system::picture_pixels(const picture& p) {
    picture_image* img = pictures_.image(p, frame_);
    if (!img) return std::nullopt;
    SDL_Surface* s = img->level(0);
    pixel_image out{s->w, s->h, std::vector<std::uint32_t>(static_cast<std::size_t>(s->w) * s->h)};
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its w *
        // 4 bytes of pixels. The bytes 255, 128, 0, 255 become 0xFF8000FF.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            out.pixels[static_cast<std::size_t>(y) * s->w + x] =
                pack_rgba(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    return out;
}

void render_system::collect() {
    world_.clear();
    screen_.clear();
    collector c(pictures_, world_, screen_);
    drawables_.for_each_active([&](drawable& d) {
        c.layer = d.game_object().layer;
        d.draw(c);
    });
    // Sorts indices rather than the items themselves, which stay where they were emitted. With
    // equal layer and order, world items at depths 2 and 5 are drawn 5 first, so the nearer one
    // covers it; the unique sequence makes the result repeatable although std::sort is not stable.
    auto sorted = [](std::vector<std::size_t>& order, const std::vector<queued>& items, bool world) {
        order.resize(items.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t ia, std::size_t ib) {
            const draw_item& a = items[ia].item;
            const draw_item& b = items[ib].item;
            if (a.sorting_layer != b.sorting_layer) return a.sorting_layer < b.sorting_layer;
            if (a.order != b.order) return a.order < b.order;
            if (world && a.depth != b.depth) return a.depth > b.depth;  // the camera looks along +z
            return a.sequence < b.sequence;
        });
    };
    sorted(world_order_, world_, true);
    sorted(screen_order_, screen_, false);
    stats_.world_items = static_cast<int>(world_.size());
    stats_.screen_items = static_cast<int>(screen_.size());
    stats_.triangles = 0;
    stats_.draw_calls = 0;
}

// The mapping is worked out per target because the same camera can meet targets of different
// sizes.
void render_system::draw_world(raster_target& target, const camera& cam) {
    view_mapping view = cam.mapping_for(target.size());
    if (cam.clear) target.clear(cam.background);
    for (std::size_t i : world_order_)
        if (cam.draws_layer(world_[i].layer))
            stats_.triangles += target.draw(world_[i].item, &view, pictures_, frame_);
    // Flushing first makes the last queued run count in the draw calls taken below.
    target.flush();
    stats_.draw_calls += target.take_draw_calls();
}

void render_system::draw_screen(raster_target& target) {
    for (std::size_t i : screen_order_)
        stats_.triangles += target.draw(screen_[i].item, nullptr, pictures_, frame_);
    target.flush();
    stats_.draw_calls += target.take_draw_calls();
}

void render_system::component_listed(runtime&, component& c) {
    drawables_.offer(c);
    cameras_.offer(c);
}

// The fallback is the first camera in list order, whatever its depth; null when none is active.
camera* render_system::main_camera() {
    camera* tagged = nullptr;
    camera* first = nullptr;
    cameras_.for_each_active([&](camera& cam) {
        if (!first) first = &cam;
        if (!tagged && cam.game_object().compare_tag("MainCamera")) tagged = &cam;
    });
    return tagged ? tagged : first;
}

// Collects afresh, so changes made since the last frame show. Screen items are gathered too but
// not drawn, and a refused call leaves the frame counter and the stats alone.
bool render_system::render_camera(camera& cam) {
    if (!options_.rasterise || !cam.target() || !cam.target()->raster()) return false;
    ++frame_;
    collect();
    draw_world(*cam.target()->raster(), cam);
    cam.target()->raster()->end_frame(frame_);
    finish_frame();
    return true;
}

void render_system::render(runtime& rt) {
    if (!options_.rasterise) {
        // A pending request is failed and dropped here, otherwise it would stay pending for as
        // long as rendering is off.
        if (screenshot_) {
            screenshot_error_ = screenshot_->string() + ": rendering is off";
            rt.log().error("screenshot not written: " + screenshot_error_);
            screenshot_.reset();
        }
        return;
    }
    std::vector<camera*>& cams = cameras_in_depth_order_;
    cams.clear();
    cameras_.for_each_active([&](camera& c) { cams.push_back(&c); });
    // Stable, so cameras of equal depth keep their list order: depths 1, 0, 0 draw as second,
    // third, first.
    std::stable_sort(cams.begin(), cams.end(), [](camera* a, camera* b) { return a->depth < b->depth; });
    bool to_screen = window_target_ || screenshot_;
    bool to_textures =
        std::any_of(cams.begin(), cams.end(), [](camera* c) { return c->target() != nullptr; });
    // With nowhere to draw, the frame is not counted and the stats keep the values of the last
    // drawn one.
    if (!to_screen && !to_textures) return;

    ++frame_;
    collect();
    for (camera* cam : cams)
        if (raster_target* t = cam->target() ? cam->target()->raster() : nullptr) {
            draw_world(*t, *cam);
            t->end_frame(frame_);
        }

    if (to_screen) {
        raster_target* out = window_target_.get();
        if (!out) {
            vec2 want{static_cast<float>(rt.screen().width), static_cast<float>(rt.screen().height)};
            // The off-screen target is kept between screenshots and remade only when the screen's
            // size has changed.
            if (!screenshot_target_ || screenshot_target_->size() != want) {
                std::string why;
                screenshot_target_ = raster_target::offscreen(rt.screen().width, rt.screen().height, &why);
                // Without a window, getting here means a screenshot is pending, so screenshot_ can
                // be dereferenced. Texture cameras have already drawn, hence finish_frame before
                // leaving.
                if (!screenshot_target_) {
                    screenshot_error_ = screenshot_->string() + ": " + why;
                    rt.log().error("screenshot not written: " + screenshot_error_);
                    screenshot_.reset();
                    finish_frame();
                    return;
                }
            }
            out = screenshot_target_.get();
        }
        // Gives a defined background even when no camera draws to the screen or none of them
        // clears.
        out->clear(color::black());
        for (camera* cam : cams)
            if (!cam->target()) draw_world(*out, *cam);
        draw_screen(*out);
        // Saved after the screen items so that they appear in the picture. The request ends
        // whether or not the write worked; a failure is not retried.
        if (screenshot_) {
            std::string why;
            if (out->save_png(*screenshot_, &why)) {
                rt.log().info("screenshot written: " + screenshot_->string());
            } else {
                screenshot_error_ = why;
                rt.log().error("screenshot not written: " + why);
            }
            screenshot_.reset();
        }
    }
    finish_frame();
}

void render_system::finish_frame() {
    ++stats_.rasterised_frames;
    pictures_.end_frame(frame_);
    if (window_target_) window_target_->end_frame(frame_);
    if (screenshot_target_) screenshot_target_->end_frame(frame_);
}

}  // namespace engine
