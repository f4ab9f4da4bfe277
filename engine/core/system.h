// Systems: engine modules (physics, input, tweens, rendering, audio, UI) that the runtime drives at fixed
// points of every frame. Hooks run in the order the systems were added.
#pragma once

namespace engine {

class runtime;
class object;
class component;

class system {
public:
    virtual ~system() = default;
    virtual void frame_begin(runtime&) {}         // before any callback of the frame (input is read here)
    virtual void fixed_step(runtime&, double) {}  // after the components' fixed_update (physics)
    virtual void before_update(runtime&) {}       // after physics, before update (pointer callbacks)
    virtual void after_update(runtime&) {}        // after update, timed calls and routines (tweens)
    virtual void render(runtime&) {}              // after late_update
    virtual void frame_end(runtime&) {}           // after destruction, before a scene change
    virtual void scene_unloading(runtime&) {}     // the scene's objects are about to go
    virtual void scene_loaded(runtime&) {}        // the new scene's objects are awake and enabled
    // At the end of the frame, for each object of a destroyed subtree (parent first), before any of
    // their components' on_disable and on_destroy.
    virtual void object_destroying(runtime&, object&) {}
    // Once per component, when it first joins the live tree, in the order the runtime walks components;
    // systems keep their own lists of the kinds they serve (component_list) instead of scanning all.
    virtual void component_listed(runtime&, component&) {}
};

}  // namespace engine
