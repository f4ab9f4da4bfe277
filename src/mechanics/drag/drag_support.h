// What the drag components share: the main camera's screen-to-world conversion, the gameplay halt,
// which touch may grab which world object, where a dragged object may go (inside the play area, never
// across a solid collider unseen), how far a grab may lift it, and the drop that targets judge.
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

// A world rectangle.
struct area {
    engine::vec2 min{}, max{};
    bool contains(engine::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Where a finger can reach a dragged object's centre: below the question banner, above the hint buttons,
// inside the screen's sides.
area play_area();

// The point nearest to `goal` inside the play area, widened on each side to take in `from`: an object that
// starts outside it may stay where it is, but is never dragged farther out.
engine::vec3 keep_in_reach(engine::vec3 from, engine::vec3 goal);

// Where a dragged object goes on its way from where it is to `goal` in one step: kept in reach, and
// stopped where it first touches a solid collider it did not touch before, so that whatever lies on the
// way is touched however fast the finger moves (the next step goes on from there).
engine::vec3 reachable_step(engine::object& item, engine::vec3 goal);

// How much of a lift a drag may add while the finger moves `finger_moved` world units: the lift grows at
// most as fast as the finger moves, so a grab never jumps the object.
float eased_lift(float lift, float full_lift, float finger_moved);

// A component that judges an item dropped on it (see drop()).
class drop_judge {
public:
    virtual ~drop_judge() = default;
    virtual void item_dropped(engine::object& item) = 0;
};

// True while a finger holds the object, or the object glides to where a finger let it go.
bool held(const engine::object& item);

// The item was let go: every drop_judge on a collider under the item's centre judges it there.
void drop(engine::object& item);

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
