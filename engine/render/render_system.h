// The render system: once per frame it asks every active, enabled drawable for its draw items and
// rasterises them. World items are drawn through each enabled camera in increasing depth, sorted by
// (sorting layer, order, farther depth first, emission order), into the camera's render texture or the
// screen; then the screen-space items, sorted by (sorting layer, order, emission order), on top.
//
// Back ends: the window's renderer once attached; headless, an off-screen software target of the
// screen's size made only when a screenshot is pending (other headless frames rasterise nothing, except
// for cameras that render into textures); or none (options.rasterise off).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/system.h"
#include "engine/render/draw.h"
#include "engine/render/picture_cache.h"
#include "engine/render/render_texture.h"

struct SDL_Renderer;

namespace engine {

class camera;
class raster_target;
class runtime;

struct render_options {
    font_paths fonts;       // empty entries: the Debian fonts
    bool rasterise = true;  // off: draws nothing, takes no screenshots
};

struct render_stats {
    long rasterised_frames = 0;  // frames (and camera renders) that drew pixels
    int world_items = 0;         // collected in the last of them
    int screen_items = 0;
    int triangles = 0;   // drawn in the last of them
    int draw_calls = 0;  // made in the last of them: one per run of items sharing a texture
};

class render_system : public system {
public:
    // Null with a message when a font is missing or does not open.
    static std::unique_ptr<render_system> create(runtime& rt, render_options options, std::string* error);
    static render_system* of(runtime& rt);
    static font_paths default_fonts();
    ~render_system() override;

    // Draws into the window's renderer from now on (null: back to headless). The renderer must stay
    // alive until it is detached.
    void attach_window(SDL_Renderer* renderer);
    bool has_window() const { return window_target_ != nullptr; }

    // Writes a PNG of the next rendered frame (the window's, or headless at the screen's size).
    void request_screenshot(std::filesystem::path file);
    bool screenshot_pending() const { return screenshot_.has_value(); }
    // Why the last screenshot was not written; empty when it was.
    const std::string& screenshot_error() const { return screenshot_error_; }

    vec2 picture_size(const picture& p) { return pictures_.picture_size(p); }
    vec2 measure_text(std::string_view text, const text_style& style) {
        return pictures_.measure_text(text, style);
    }
    // A picture's pixels at full size (none for a solid colour or a picture that cannot be made).
    std::optional<pixel_image> picture_pixels(const picture& p);

    // Renders one camera into its render texture right away; false when it has none.
    bool render_camera(camera& cam);
    const render_stats& stats() const { return stats_; }

    void render(runtime& rt) override;
    void component_listed(runtime& rt, component& c) override;
    // The main camera: the first active one tagged "MainCamera", else the first active one.
    camera* main_camera();

private:
    struct queued {
        draw_item item;
        int layer = 0;  // the object's layer, for camera culling masks
    };
    class collector;

    render_system(runtime& rt, render_options options);
    void collect();
    void draw_world(raster_target& target, const camera& cam);
    void draw_screen(raster_target& target);
    void finish_frame();

    runtime& rt_;
    render_options options_;
    picture_cache pictures_;
    std::unique_ptr<raster_target> window_target_;
    std::unique_ptr<raster_target> screenshot_target_;
    std::optional<std::filesystem::path> screenshot_;
    std::string screenshot_error_;
    std::vector<queued> world_, screen_;
    std::vector<std::size_t> world_order_, screen_order_;
    long frame_ = 0;
    render_stats stats_;
    component_list<drawable> drawables_;
    component_list<camera> cameras_;
    std::vector<camera*> cameras_in_depth_order_;  // this frame's, reused
};

}  // namespace engine
