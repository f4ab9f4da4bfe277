/*
 * Passes a component's requests on to its object and runtime, naming itself as the owner of timed
 * calls and routines. Only set_enabled has logic of its own: it keeps on_enable and on_disable
 * paired.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

component::~component() = default;

transform& component::transform() const {
    return object_->transform();
}
runtime& component::rt() const {
    return object_->rt();
}

bool component::is_active_and_enabled() const {
    return enabled_ && !removed_ && object_ && object_->active_in_hierarchy() && !object_->is_destroying();
}

void component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, but no callback runs while the object is inactive.
    if (!object_ || !object_->active_in_hierarchy() || removed_) return;
    if (enabled && object_->is_destroying()) return;
    if (enabled && awoken_ && !enable_called_) {
        // Set before the callback, so a component that disables itself inside on_enable still gets
        // its on_disable.
        enable_called_ = true;
        on_enable();
        if (!started_) rt().component_attached(*this);
    } else if (!enabled && enable_called_) {
        enable_called_ = false;
        on_disable();
    }
}

void component::invoke(std::string_view operation, double delay) {
    rt().invoke(*this, operation, delay, -1);
}
void component::invoke_repeating(std::string_view operation, double delay, double interval) {
    // An interval of -1 marks a single call, so zero or less becomes 0.0001 to keep the call
    // repeating.
    rt().invoke(*this, operation, delay, interval > 0 ? interval : 0.0001);
}
void component::cancel_invoke(std::string_view operation) {
    rt().cancel_invoke(*this, operation);
}
void component::cancel_invoke() {
    rt().cancel_invoke(*this, {});
}
bool component::is_invoking(std::string_view operation) const {
    // An empty name means any operation to the runtime, so it is turned down here.
    return !operation.empty() && rt().is_invoking(*this, operation);
}
bool component::is_invoking() const {
    return rt().is_invoking(*this, {});
}

routine_id component::start_routine(routine r) {
    return rt().start_routine(*this, std::move(r));
}
void component::stop_routine(routine_id id) {
    rt().stop_routine(id);
}
void component::stop_all_routines() {
    rt().stop_routines_of(*this);
}

}  // namespace engine
