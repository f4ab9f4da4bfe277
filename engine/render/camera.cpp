/*
 * Turns the camera's transform and orthographic size into one mapping between world units and
 * pixels, which the point conversions share. Pixel size comes from the camera's own texture if it
 * has one, otherwise from the screen. main() scans the components itself only when there is no
 * render system to ask.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace engine {

camera* camera::main(runtime& rt) {
    if (render_system* rs = render_system::of(rt)) return rs->main_camera();
    camera* tagged = nullptr;
    camera* first = nullptr;
    rt.for_each_component([&](component& c) {
        auto* cam = dynamic_cast<camera*>(&c);
        if (!cam) return;
        if (!first) first = cam;
        if (!tagged && cam->game_object().compare_tag("MainCamera")) tagged = cam;
    });
    return tagged ? tagged : first;
}

void camera::awake() {
    // A texture assigned before awake() is kept. Fractions of a pixel are cut off.
    if (!target_ && target_size.x >= 1 && target_size.y >= 1)
        target_ = std::make_shared<render_texture>(static_cast<int>(target_size.x),
                                                   static_cast<int>(target_size.y));
}

vec2 camera::pixel_size() const {
    if (target_) return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    const screen_info& s = rt().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float camera::aspect() const {
    vec2 s = pixel_size();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

view_mapping camera::mapping_for(vec2 target_px) const {
    view_mapping m;
    m.center = transform().position().xy();
    m.rotation = transform().rotation();
    float half = std::max(orthographic_size, 1e-4f);
    // With orthographic_size 9.6 and a target 1920 pixels high this gives 1920 / 19.2 = 100. The
    // lower bounds prevent a division by zero and a zero scale.
    m.pixels_per_unit = std::max(target_px.y, 1.0f) / (2 * half);
    m.target_px = target_px;
    return m;
}

vec2 camera::screen_to_world(vec2 screen_px) const {
    return mapping().to_world(screen_px);
}

vec3 camera::screen_to_world(vec2 screen_px, float distance) const {
    return {screen_to_world(screen_px), transform().position().z + distance};
}

vec2 camera::world_to_screen(vec2 world) const {
    return mapping().to_pixels(world);
}

}  // namespace engine
