// What the timed runs share: the clock's seconds text, the scene-lock marks and binding a level's timer
// canvas to the main camera.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class runtime;
}

namespace mindbend::timed_runs {

// The seconds rounded to the nearest whole number (halves away from zero), without decimals.
std::string seconds_text(float seconds);
// "00:0" followed by the seconds text.
std::string clock_text(float seconds);

// Shows or hides the gameplay screen's cross mark (the scene is locked while it shows).
void show_cross_mark(bool on);
// Gives the canvas on `timer_canvas` the main camera as its world camera.
void bind_to_main_camera(engine::runtime& rt, const engine::handle<engine::object>& timer_canvas);

}  // namespace mindbend::timed_runs
