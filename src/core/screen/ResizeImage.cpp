/*
 * Scales an object in proportion to the screen width, then logs the camera size if a camera is
 * set.
 */
#include "src/core/screen/ResizeImage.h"

#include <string>

#include "engine/core/runtime.h"

void ResizeImage::start() {
    ResizeObject();
    if (engine::camera* c = camera.get()) {
        const engine::vec2 px = c->pixel_size();
        rt().log().info("ResizeImage: camera " + std::to_string(static_cast<int>(px.x)) + " x " +
                        std::to_string(static_cast<int>(px.y)) + " pixels");
    }
}

void ResizeImage::ResizeObject() {
    if (referenceResolution.x <= 0) {
        rt().log().error("ResizeImage on \"" + game_object().path() +
                         "\": the reference width is not positive");
        return;
    }
    // The factor multiplies the current scale, so calls accumulate: a 960 pixel screen with
    // reference 1920 gives 0.5, and a second call would leave 0.25.
    const float factor = static_cast<float>(rt().screen().width) / referenceResolution.x;
    engine::vec3& s = transform().local_scale;
    s.x *= factor;
    s.y *= factor;
}
