/*
 * Limits a target's position using the main camera's orthographic size and the screen's aspect
 * ratio.
 */
#include "src/core/screen/ClampPositions.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

void ClampPositions::ClampPosition() {
    engine::object* target = player.get();
    engine::camera* cam = engine::camera::main(rt());
    const engine::screen_info& screen = rt().screen();
    if (!target || !cam || screen.height <= 0) return;
    // This is half the view height: size 5 on a 1080 x 1920 screen gives a width of 5.625, so x
    // stays within 2.8125 of zero and y within about 1.67.
    const float s = cam->orthographic_size;
    const float view_width = 2 * s * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const engine::vec3 at = target->transform().position();
    engine::vec3 p = at;
    p.x = std::clamp(p.x, -view_width / 2, view_width / 2);
    p.y = std::clamp(p.y, -2 * s / 6, 2 * s / 6);
    if (p != at) target->transform().set_position(p);
}
