// Components: behaviour attached to an object, with an enabled flag and a life cycle.
//
// Life cycle, as the runtime calls it:
// - awake: once, when the object is first active in the live tree (at once for a component added to an
//   active object; for a template or scene, after every field of it is set).
// - on_enable: after awake, and whenever the component becomes enabled on an active object again.
// - start: once, before its first fixed_update or update: at the beginning of the next frame in which it
//   is active and enabled (before the update pass, for one that appears during the physics steps). A
//   component disabled before then starts when it is next enabled.
// - each frame, in this order: fixed_update once per elapsed physics step (fixed 0.02 s; as many as the
//   frame's time asks, at most runtime_config::max_fixed_steps_per_frame), update, timed calls, routines,
//   late_update. A component added during a frame joins in the next one.
// - on_disable: when it is disabled, its object is deactivated, or before on_destroy.
// - on_destroy: at the end of the frame in which it (or its object) was destroyed, if it ever woke up.
//
// Activation and deactivation walk the tree parent first: an object's components in their order, then
// its children in theirs. A destroyed subtree gets on_disable everywhere first, then on_destroy, both in
// that order; its memory goes last and every handle to it then reads as gone.
//
// A component that is disabled, on an inactive object, or asked to be destroyed (itself or its object)
// receives no frame, physics, contact or pointer callbacks. A change made inside a callback takes effect
// at once: a component disabled in its own start gets no update, a parent deactivated mid-frame stops its
// subtree for the rest of the frame.
//
// Timed calls and routines belong to the component. Timed calls go on while it is disabled or its
// object inactive (so an object can switch itself back on later), and end when it is destroyed.
// Routines go on while it is disabled, and end when its object is deactivated or destroyed.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/contact.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class object;
class runtime;
class transform;
struct type_info;

class component : public tracked {
public:
    component() = default;
    ~component() override;

    object& game_object() const { return *object_; }
    engine::transform& transform() const;
    runtime& rt() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool is_active_and_enabled() const;

    // The registered type (for operations and fields by name); null for unregistered types.
    const type_info* type() const { return type_; }

    // Timed calls of this component's registered operations, by name.
    void invoke(std::string_view operation, double delay);
    void invoke_repeating(std::string_view operation, double delay, double interval);
    void cancel_invoke(std::string_view operation);  // that operation's pending calls
    void cancel_invoke();                            // all of this component's pending calls
    bool is_invoking(std::string_view operation) const;
    bool is_invoking() const;  // any operation

    // Routines owned by this component.
    routine_id start_routine(routine r);
    void stop_routine(routine_id id);
    void stop_all_routines();

    // Callbacks, all optional.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    virtual void on_collision_enter(const contact&) {}
    virtual void on_collision_stay(const contact&) {}
    virtual void on_collision_exit(const contact&) {}
    virtual void on_trigger_enter(const contact&) {}
    virtual void on_trigger_stay(const contact&) {}
    virtual void on_trigger_exit(const contact&) {}

    // Primary pointer over this object's collider.
    virtual void on_pointer_down() {}
    virtual void on_pointer_drag() {}
    virtual void on_pointer_up() {}
    virtual void on_pointer_up_as_button() {}

    virtual void on_application_focus(bool) {}
    virtual void on_application_pause(bool) {}
    virtual void on_application_quit() {}

private:
    friend class object;
    friend class runtime;

    object* object_ = nullptr;
    const type_info* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // on_enable ran without a matching on_disable
    bool removed_ = false;        // destroy requested
    bool listed_ = false;         // in the runtime's list of live components
};

}  // namespace engine
