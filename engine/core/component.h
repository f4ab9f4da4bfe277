// Components: behaviour attached to an object, with an enabled flag and a life cycle.
//
// Life cycle, called by the runtime: awake (once, when the object is first active in the tree), on_enable,
// start (once, before the first update), fixed_update (each physics step), update, late_update (each
// frame), on_disable, on_destroy. A component whose object is inactive, or that is disabled, receives no
// frame, physics, contact or pointer callbacks.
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
    class transform& transform() const;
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
