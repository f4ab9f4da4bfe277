// What the drag components share: the main camera's screen-to-world conversion, the gameplay halt, and
// which touch may grab which world object.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace engine {
class input_system;
class object;
class runtime;
struct touch;
}  // namespace engine

namespace mindbend::drag {

// The world point `depth` units in front of the main camera under a screen point (pixels, y down);
// nullopt without a camera.
std::optional<engine::vec3> screen_to_world(engine::runtime& rt, engine::vec2 screen, float depth);

// The primary pointer in screen pixels (y down).
engine::vec2 pointer(engine::runtime& rt);

// Gameplay is halted (paused, a panel open, or the level answered): drags take no input.
bool gameplay_halted();

// The topmost collider under a screen point is this object's own, or part of its rigid body.
bool grabs(engine::object& o, engine::vec2 screen);

// The finger went down on the UI, so it is not a touch on the world.
bool finger_on_ui(engine::runtime& rt, int finger);

// Moves `from` toward `to` by at most `max_step` (reaching `to` when it is closer than that).
engine::vec3 move_towards(engine::vec3 from, engine::vec3 to, float max_step);

// Hands this frame's touches to a drag that follows one finger: ended or cancelled touches of `owner`,
// every began and moved touch. A finger that lifted while input was halted releases the object first.
// `owner` is read afresh for every touch, since a began touch may take the object.
void route_touches(const engine::input_system& in, const int& owner, bool dragging,
                   const std::function<void(const engine::touch&)>& began,
                   const std::function<void(const engine::touch&)>& moved,
                   const std::function<void()>& ended);

}  // namespace mindbend::drag
