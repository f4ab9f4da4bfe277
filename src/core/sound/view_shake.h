// view_shake: the short shake of a camera's view that shows a vibration on a screen without a motor.
// It swings the camera's position around where it rests and always settles back there exactly; a new
// shake first settles the one running.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace mindbend {

class view_shake : public engine::component {
public:
    static constexpr float strength = 0.12f;  // world units
    static constexpr float shortest = 0.15f;  // seconds
    static constexpr float longest = 0.5f;    // seconds

    // Shakes for about `seconds` (kept within shortest..longest), in real time.
    void shake(float seconds);
    // Ends the shake now, the view back at rest.
    void settle();

    void on_disable() override { settle(); }

private:
    engine::handle<engine::tween> tween_;
};

}  // namespace mindbend
