/*
 * Ties a body component to the physics world while it is enabled. Velocities reach the Box2D body
 * directly when there is one and are kept in the component otherwise, while forces and moves are
 * queued for the world's next step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body_records.h"
#include "engine/physics/physics_world.h"

namespace engine {

rigid_body::~rigid_body() {
    // remove clears world_, so a component that was already disabled is not removed twice.
    if (world_) world_->remove(*this);
}

void rigid_body::on_enable() {
    if (physics_world* w = physics_world::of(rt())) w->add(*this);
}

void rigid_body::on_disable() {
    if (world_) world_->remove(*this);
}

namespace {
b2Body* body_of(const body_record* r) {
    return r ? r->body : nullptr;
}
}  // namespace

vec2 rigid_body::velocity() const {
    b2Body* b = body_of(record_);
    return b ? to_vec2(b->GetLinearVelocity()) : velocity_;
}

void rigid_body::set_velocity(vec2 v) {
    velocity_ = v;
    if (b2Body* b = body_of(record_)) b->SetLinearVelocity(to_b2(v));
    if (world_) world_->disturbed_ = true;
}

float rigid_body::angular_velocity() const {
    b2Body* b = body_of(record_);
    return b ? b->GetAngularVelocity() * rad_to_deg : angular_velocity_;
}

void rigid_body::set_angular_velocity(float degrees_per_second) {
    angular_velocity_ = degrees_per_second;
    if (b2Body* b = body_of(record_)) b->SetAngularVelocity(degrees_per_second * deg_to_rad);
    if (world_) world_->disturbed_ = true;
}

void rigid_body::add_force(vec2 force, force_mode mode) {
    // Calls add up until apply_inputs takes the sums.
    if (mode == force_mode::force)
        force_ += force;
    else
        impulse_ += force;
}

void rigid_body::move_position(vec2 world) {
    // apply_inputs discards move targets of static bodies, so the transform is set at once,
    // keeping its z.
    if (body_type == body_kind::static_body) {
        transform().set_position({world, transform().position().z});
        return;
    }
    // A later call before the step replaces this target.
    move_target_ = world;
}

}  // namespace engine
