/*
 * Judges a drawing by comparing pixels. When the recorder reports a finished stroke, judge renders
 * the main camera off screen, fetches the reference sprite's pixels, and passes both to compare.
 * Whatever cannot be obtained stays an empty image, so the comparison still runs and the verdict
 * is still given.
 */
#include "src/mechanics/drawing/DrawingLevel3.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drawing/drawing_support.h"

using namespace mindbend;

// The share is taken of the camera image, so a smaller reference limits it: 540 x 460 gives 248400
// pixels, and a reference of 200000 can reach about 0.81 at most. Pixels pair up by index, so the
// same index means the same place only when both images have the same width.
DrawingLevel3::comparison DrawingLevel3::compare(const engine::pixel_image& camera,
                                                 const engine::pixel_image& reference) {
    comparison c;
    c.camera_pixels = static_cast<int>(camera.pixels.size());
    c.reference_pixels = static_cast<int>(reference.pixels.size());
    const std::size_t both = std::min(camera.pixels.size(), reference.pixels.size());
    for (std::size_t i = 0; i < both; ++i)
        if (camera.pixels[i] == reference.pixels[i]) ++c.matching;
    c.similarity =
        c.camera_pixels > 0 ? static_cast<float>(c.matching) / static_cast<float>(c.camera_pixels) : 0;
    return c;
}

void DrawingLevel3::update() {
    if (engine::line_renderer* l = drawnLine.get(); l && stroke_.step(rt(), *l)) judge();
}

void DrawingLevel3::judge() {
    engine::pixel_image shot;
    engine::pixel_image reference;
    engine::render_system* render = engine::render_system::of(rt());
    engine::camera* cam = engine::camera::main(rt());
    if (render && cam) {
        // The target lives for this comparison only; the camera goes back to the screen at once.
        auto target = std::make_shared<engine::render_texture>(image_width, image_height);
        cam->set_target(target);
        if (render->render_camera(*cam)) shot = target->read_image();
        // Runs whether or not the render succeeded; otherwise the main camera would go on drawing
        // into the texture instead of the screen.
        cam->set_target(nullptr);
    }
    if (render)
        if (engine::sprite_renderer* s = actualImage.get())
            if (auto pixels = render->picture_pixels(s->current_picture())) reference = std::move(*pixels);

    const comparison c = compare(shot, reference);
    similarity = c.similarity;
    rt().log().info("ArrayLength" + std::to_string(c.camera_pixels));
    rt().log().info("matchingPixels" + std::to_string(c.matching));
    rt().log().info("2ArrayLength" + std::to_string(c.reference_pixels));
    // The pixel count is tested separately so that a failed render is wrong even with a threshold
    // of 0, which a similarity of 0 would meet.
    const bool right = c.camera_pixels > 0 && similarity >= accuracyThreshold;
    rt().log().info(right ? "Level Complete!" : "Level Fail!");
    if (BaseStage* s = stage.get()) {
        if (right)
            s->AnswerRight();
        else
            s->AnswerWrong();
    }
}
