// Routes touches to the UI and to the world, once per frame before the components' update.
//
// Each finger that goes down hits the topmost raycast target under it: canvases by sorting order, then
// hierarchy order; inside a canvas, later siblings and children above earlier ones. A hit goes to the UI
// handlers (press, release, click when down and up land on the same handler, drags past a small
// threshold) while an event_system is active; a press that hits UI never reaches the world. A press that
// hits no UI picks the topmost collider under the finger (the world picker): that object becomes the
// finger's pressed object, and for finger 0 (the primary pointer) its active components receive
// on_pointer_down, on_pointer_drag each frame while held, on_pointer_up on release, and
// on_pointer_up_as_button when released over it again.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/system.h"

namespace engine {

class canvas;
class event_system;
class input_system;

class ui_event_router : public system {
public:
    using world_picker = std::function<object*(runtime&, vec2 screen)>;

    // The picker defaults to the main camera and the physics world (pick_world_object).
    ui_event_router();

    static ui_event_router* of(runtime& rt);

    void set_world_picker(world_picker picker) { picker_ = std::move(picker); }

    // The world object the finger went down on (null when it went down on UI or on nothing); kept until
    // the frame after the finger lifts.
    object* pressed_object(int finger) const;
    // Whether the finger went down on UI.
    bool pressed_on_ui(int finger) const;
    // The object whose handlers took the finger's press (null when none did).
    object* press_handler(int finger) const;
    // Whether UI input is switched on this frame (an event_system is active).
    bool input_enabled() const { return enabled_; }

    // The object of the topmost raycast target at a screen point, or null.
    object* raycast(runtime& rt, vec2 screen);

    static constexpr float drag_threshold = 10;  // screen pixels

    void before_update(runtime& rt) override;
    void scene_unloading(runtime& rt) override;
    void component_listed(runtime& rt, component& c) override;

private:
    struct pointer {
        bool on_ui = false;
        handle<object> press, click, drag;  // handler objects, by kind of event
        bool dragging = false;
        handle<object> world;  // pressed world object
        vec2 press_position;
    };

    void collect_canvases(runtime& rt);
    void began(runtime& rt, int finger, vec2 at);

    world_picker picker_;
    std::map<int, pointer> pointers_;
    std::vector<handle<canvas>> canvases_;  // root canvases, topmost first
    component_list<canvas> all_canvases_;
    component_list<event_system> event_systems_;
    bool enabled_ = false;
};

// The topmost collider's object under a screen point, through the main camera; null without a camera,
// a physics world or a collider there.
object* pick_world_object(runtime& rt, vec2 screen);

}  // namespace engine
