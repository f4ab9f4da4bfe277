/*
 * Sends each vibration request to the platform, or logs it when the runtime has none, and then
 * mirrors it on the main camera through a view_shake component. Plain buzzes and patterns both end
 * in shake_view with a length in milliseconds, and Cancel ends both the platform's buzz and the
 * shake.
 */
#include "src/core/sound/Vibration.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "src/core/sound/view_shake.h"

namespace {

// The shake of the main camera's view that stands for a buzz of `milliseconds`.
void shake_view(engine::runtime& rt, long milliseconds) {
    engine::camera* cam = engine::camera::main(rt);
    if (!cam || milliseconds <= 0) return;
    auto* shake = cam->game_object().get_component<mindbend::view_shake>();
    // The component is added at the first buzz and found again by later ones. It takes seconds, so
    // 500 ms is passed as 0.5.
    if (!shake) shake = cam->game_object().add_component<mindbend::view_shake>();
    shake->shake(static_cast<float>(milliseconds) / 1000.0f);
}

// Adds no component: a camera that never shook has nothing to settle.
void settle_view(engine::runtime& rt) {
    if (engine::camera* cam = engine::camera::main(rt))
        if (auto* shake = cam->game_object().get_component<mindbend::view_shake>()) shake->settle();
}

}  // namespace

void Vibration::Vibrate(engine::runtime& rt, long milliseconds) {
    // A negative length becomes 0, which still reaches the platform but gives no shake.
    milliseconds = std::max(0L, milliseconds);
    if (engine::platform* p = engine::platform::of(rt))
        p->vibrate(milliseconds);
    else
        rt.log().info("vibrate " + std::to_string(milliseconds) + " ms");
    shake_view(rt, milliseconds);
}

void Vibration::Vibrate(engine::runtime& rt) {
    Vibrate(rt, default_milliseconds);
}

void Vibration::Vibrate(engine::runtime& rt, std::vector<long> pattern, int repeat) {
    // Must be worked out before the pattern is moved into the platform call, after which its
    // contents can't be relied on.
    const long buzz = engine::vibration{pattern, repeat, 0}.buzz_ms();
    if (engine::platform* p = engine::platform::of(rt))
        p->vibrate(std::move(pattern), repeat);
    else
        rt.log().info("vibrate pattern of " + std::to_string(buzz) + " ms buzzing");
    shake_view(rt, buzz);
}

void Vibration::Cancel(engine::runtime& rt) {
    if (engine::platform* p = engine::platform::of(rt))
        p->cancel_vibration();
    else
        rt.log().info("vibration cancelled");
    settle_view(rt);
}

bool Vibration::HasVibrator(engine::runtime&) {
    return true;
}
