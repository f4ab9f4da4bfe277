// DrawingLevel3: a drawing judged by its picture. While the pointer is held the stroke grows in
// `drawnLine`; at each release the main camera is rendered into a 540 x 460 image and compared pixel by
// pixel with the reference sprite's picture (`actualImage`): `similarity` is the share of exactly equal
// pixels, within both images, and the verdict (logged) holds it against `accuracyThreshold`. The render
// target and both images last only for the comparison. With a `stage` the verdict also ends the level:
// right at or above the threshold, wrong below.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "src/mechanics/drawing/drawing_support.h"

class BaseStage;

class DrawingLevel3 : public engine::component {
public:
    engine::handle<engine::line_renderer> drawnLine;
    engine::handle<engine::sprite_renderer> actualImage;
    float accuracyThreshold = 0.9f;
    float similarity = 0;
    engine::handle<BaseStage> stage;  // optional: the judge the verdict goes to

    static constexpr int image_width = 540;
    static constexpr int image_height = 460;

    struct comparison {
        int camera_pixels = 0;
        int matching = 0;
        int reference_pixels = 0;
        float similarity = 0;  // matching / camera pixels; 0 without camera pixels
    };
    // Pixel i of the camera image against pixel i of the reference, for the indices both images have.
    static comparison compare(const engine::pixel_image& camera, const engine::pixel_image& reference);

    void update() override;

private:
    void judge();
    mindbend::drawing::stroke_recorder stroke_;
};
