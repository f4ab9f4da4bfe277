// An orthographic camera: it shows the world around its object's position, `orthographic_size` world
// units from the centre to the top edge, into the window (or the off-screen screenshot) or into a render
// texture of its own. Cameras render in increasing `depth`; each may first fill its target with
// `background`. Screen points are pixels, y down, origin top-left.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "engine/render/view_mapping.h"

namespace engine {

class runtime;

class camera : public component {
public:
    float orthographic_size = 9.6f;  // 1920 design pixels / 2 / 100 pixels per unit
    engine::color background = engine::color::black();
    float depth = 0;
    bool clear = true;       // fill the target with the background before drawing
    int culling_mask = -1;   // object layers drawn, one bit per layer
    vec2 target_size{0, 0};  // when set: renders into a render texture of its own of this many pixels

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static camera* main(runtime& rt);

    vec2 screen_to_world(vec2 screen_px) const;
    // The world point at `distance` in front of the camera (the camera looks along +z).
    vec3 screen_to_world(vec2 screen_px, float distance) const;
    vec2 world_to_screen(vec2 world) const;

    // Pixels of what the camera draws into: its render texture, else the screen.
    vec2 pixel_size() const;
    float aspect() const;  // width / height
    view_mapping mapping() const { return mapping_for(pixel_size()); }
    view_mapping mapping_for(vec2 target_px) const;
    bool draws_layer(int layer) const { return layer < 0 || layer > 31 || (culling_mask >> layer & 1) != 0; }

    // Render into a texture (null: back to the screen).
    void set_target(std::shared_ptr<render_texture> texture) { target_ = std::move(texture); }
    const std::shared_ptr<render_texture>& target() const { return target_; }

    void awake() override;

private:
    std::shared_ptr<render_texture> target_;
};

}  // namespace engine
