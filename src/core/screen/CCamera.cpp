#include "src/core/screen/CCamera.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace {

// Pixels to a half extent in world units (100 pixels per unit).
constexpr float half_units_per_pixel = 1.0f / 200.0f;

// Into [lo, hi], the lower bound winning when a design gives lo > hi.
float clamp_into(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

void CCamera::awake() {
    cam = game_object().get_component<engine::camera>();
    matchWidth = minWidth == maxWidth;
    if (landscape) {
        minAspect = minWidth / std::min(minHeight, maxHeight);
        maxAspect = maxWidth / std::max(minHeight, maxHeight);
    } else {
        minAspect = minHeight / std::max(minWidth, maxWidth);
        maxAspect = maxHeight / std::min(minWidth, maxWidth);
    }
    if (!cam) rt().log().error("CCamera on \"" + game_object().path() + "\": the object has no camera");
    fit();
}

void CCamera::update() {
    const engine::screen_info& s = rt().screen();
    if (s.width != screenWidth || s.height != screenHeight) fit();
}

void CCamera::fit() {
    const engine::screen_info& s = rt().screen();
    screenWidth = s.width;
    screenHeight = s.height;
    engine::camera* c = cam.get();
    if (!c || s.width <= 0 || s.height <= 0) return;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    aspect = landscape ? w / h : h / w;
    if (landscape)
        set_up_landscape();
    else
        set_up_portrait();
    const float o = c->orthographic_size;
    virtualHeight = 200 * o;
    virtualWidth = landscape ? 200 * o * aspect : 200 * o / aspect;
    onScreenSizeChanged.invoke();
}

void CCamera::set_up_landscape() {
    const float a = clamp_into(aspect, minAspect, maxAspect);
    if (matchWidth) {
        width = minWidth * half_units_per_pixel;
        height = width / a;
    } else {
        height = minHeight * half_units_per_pixel;
        width = a * height;
    }
    // A screen narrower than the design allows keeps the design width in view.
    cam->orthographic_size = aspect < minAspect ? width / aspect : height;
}

void CCamera::set_up_portrait() {
    const float a = clamp_into(aspect, minAspect, maxAspect);
    if (matchWidth) {
        width = minWidth * half_units_per_pixel;
        height = a * width;
    } else {
        height = minHeight * half_units_per_pixel;
        width = height / a;
    }
    // A screen taller than the design allows keeps the design width in view.
    cam->orthographic_size = aspect < maxAspect ? height : aspect * width;
}
