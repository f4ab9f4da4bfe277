/*
 * Shared rules for the drag components: where an object may go, what a press grabs, which finger
 * owns it and who judges a drop. A move passes through reachable_step, which first limits the goal
 * to the play area and then sweeps the object's collider toward it. At the end of a drag drop()
 * notifies the drop_judge components found under the object. The helpers keep no state between
 * calls, so lift, offsets and finger ids live in the components.
 */
#include "src/mechanics/drag/drag_support.h"

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_router.h"
#include "src/core/hud/game_calls.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/DrageMove.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"

namespace mindbend::drag {

namespace {
// The play area's edges, in world units (the camera shows x -5.4..5.4, y -9.6..9.6).
constexpr area reach{{-5.0f, -6.2f}, {5.0f, 4.9f}};
}  // namespace

area play_area() {
    return reach;
}

// The limits widen to include the starting point, so an object outside the area is not snapped in
// but can only stay or come closer. From x 6, a goal of 7 gives 6 and a goal of 5.5 gives 5.5.
engine::vec3 keep_in_reach(engine::vec3 from, engine::vec3 goal) {
    const float x0 = std::min(reach.min.x, from.x), x1 = std::max(reach.max.x, from.x);
    const float y0 = std::min(reach.min.y, from.y), y1 = std::max(reach.max.y, from.y);
    return {std::clamp(goal.x, x0, x1), std::clamp(goal.y, y0, y1), goal.z};
}

engine::vec3 reachable_step(engine::object& item, engine::vec3 goal) {
    const engine::vec3 from = item.transform().position();
    const engine::vec3 to = keep_in_reach(from, goal);
    engine::physics_world* world = engine::physics_world::of(item.rt());
    const engine::collider* shape = item.get_component<engine::collider>();
    if (!world || !shape || !shape->is_active_and_enabled()) return to;
    const engine::physics_world::sweep_hit hit = world->sweep(*shape, (to - from).xy());
    if (!hit.hit) return to;
    // Stops at the share of the way the sweep found free: moving from x 0 to 2 with a fraction of
    // 0.25 ends at 0.5. z takes the goal's value regardless.
    const engine::vec3 stop = from + (to - from) * hit.fraction;
    return {stop.x, stop.y, to.z};
}

// Moves the lift toward full_lift by no more than the finger moved, in either sign. With full_lift
// 1.5 and a movement of 0.3, a lift of 0.4 becomes 0.7 and one of 1.4 stops at 1.5.
float eased_lift(float lift, float full_lift, float finger_moved) {
    if (full_lift >= 0) return std::min(full_lift, lift + std::max(0.0f, finger_moved));
    return std::max(full_lift, lift - std::max(0.0f, finger_moved));
}

// Climbs through the parents, so a part of a dragged object counts as held too.
bool held(const engine::object& item) {
    for (const engine::object* o = &item; o; o = o->parent()) {
        if (const auto* d = o->get_component<DragInput>(); d && d->enabled() && d->moving()) return true;
        if (const auto* d = o->get_component<SmoothDragInput>(); d && d->enabled() && d->moving())
            return true;
        if (const auto* d = o->get_component<Multiple_DragInput>(); d && d->enabled() && d->isDragging)
            return true;
        if (const auto* d = o->get_component<DrageMove>(); d && d->enabled() && d->mouse) return true;
    }
    return false;
}

void drop(engine::object& item) {
    engine::physics_world* world = engine::physics_world::of(item.rt());
    if (!world) return;
    // Each collider of the item (a wand's tip, say) is judged by what lies under its own centre.
    struct landing {
        engine::handle<engine::object> part, judge_object;
    };
    // Landings are collected before any judge runs, because a judge may destroy objects or change
    // what overlaps. They are stored per pair of colliders, so a target with two colliders under
    // the same part is told twice.
    std::vector<landing> landings;
    for (engine::collider* part : item.get_components_in_children<engine::collider>()) {
        if (!part->is_active_and_enabled()) continue;
        for (engine::collider* c : world->overlap_point_all(part->bounds().center())) {
            engine::object& under = c->game_object();
            bool own = false;
            // Walks up from the collider found to see whether it belongs to the item, which would
            // otherwise land on itself.
            for (const engine::object* o = &under; o && !own; o = o->parent()) own = o == &item;
            if (own) continue;
            landings.push_back({engine::handle<engine::object>(&part->game_object()),
                                engine::handle<engine::object>(&under)});
        }
    }
    for (auto& l : landings) {
        if (!l.part || !l.judge_object) continue;
        for (drop_judge* judge : l.judge_object->get_components<drop_judge>()) judge->item_dropped(*l.part);
    }
}

std::optional<engine::vec3> screen_to_world(engine::runtime& rt, engine::vec2 screen, float depth) {
    engine::camera* cam = engine::camera::main(rt);
    if (!cam) return std::nullopt;
    return cam->screen_to_world(screen, depth);
}

engine::vec2 pointer(engine::runtime& rt) {
    engine::input_system* in = engine::input_system::of(rt);
    return in ? in->pointer_position() : engine::vec2{};
}

bool gameplay_halted() {
    return mindbend::gameplay_stopped();
}

// A zero-length ray tests a single point, and only the hit it returns counts, so another object's
// collider returned there blocks the grab. A child's collider counts when its rigid body sits on
// the object.
bool grabs(engine::object& o, engine::vec2 screen) {
    engine::physics_world* world = engine::physics_world::of(o.rt());
    auto world_point = screen_to_world(o.rt(), screen, 0);
    if (!world || !world_point) return false;
    engine::raycast_hit hit = world->raycast(world_point->xy(), {0, 0});
    if (!hit) return false;
    if (&hit.hit->game_object() == &o) return true;
    engine::rigid_body* body = hit.hit->attached_rigid_body();
    return body && &body->game_object() == &o;
}

bool finger_on_ui(engine::runtime& rt, int finger) {
    engine::ui_event_router* router = engine::ui_event_router::of(rt);
    return router && router->pressed_on_ui(finger);
}

// Lands exactly on the goal once it is within max_step: from 0 toward 3 with a step of 1 gives 1,
// and from 2.5 it gives 3.
engine::vec3 move_towards(engine::vec3 from, engine::vec3 to, float max_step) {
    const engine::vec3 d = to - from;
    const float length = d.length();
    if (length <= max_step || length < 1e-9f) return to;
    return from + d * (max_step / length);
}

// owner is a reference because the callbacks change it during the loop: after began claims a
// finger or ended resets the id, later touches are compared with the new value.
void route_touches(const engine::input_system& in, const int& owner, bool dragging,
                   const std::function<void(const engine::touch&)>& began,
                   const std::function<void(const engine::touch&)>& moved,
                   const std::function<void()>& ended) {
    // Covers a finger that vanished without an ended or cancelled phase, which would otherwise
    // keep the object held.
    if (dragging && !in.find_touch(owner)) ended();
    const std::vector<engine::touch> touches = in.touches();
    for (const engine::touch& t : touches) {
        switch (t.phase) {
            case engine::touch_phase::ended:
            case engine::touch_phase::cancelled:
                if (t.finger_id == owner) ended();
                break;
            case engine::touch_phase::began:
                began(t);
                break;
            case engine::touch_phase::moved:
                moved(t);
                break;
            case engine::touch_phase::stationary:
                break;
        }
    }
}

}  // namespace mindbend::drag
