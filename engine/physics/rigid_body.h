// Rigid bodies: make an object (with the colliders on it and below it) a body that the physics world
// moves. Dynamic bodies fall and are pushed; kinematic bodies move only by velocity, move_position or
// their transform and push dynamic ones; static bodies stay where their transform puts them.
//
// The transform stays the truth for code: setting it moves the body before the next physics step
// (a teleport, velocity kept); after each step the world writes moving bodies back into their transforms.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

class physics_world;
struct body_record;

enum class body_kind { static_body, kinematic_body, dynamic_body };

template <>
struct enum_names<body_kind> {
    static constexpr std::array names{"static", "kinematic", "dynamic"};
};

enum class force_mode {
    force,    // newtons for the next physics step
    impulse,  // an instant change of momentum
};

class rigid_body : public component {
public:
    body_kind body_type = body_kind::dynamic_body;
    float gravity_scale = 1;
    float mass = 0;  // > 0: the body's mass; 0: from the colliders' area at density 1
    bool freeze_rotation = false;

    ~rigid_body() override;

    vec2 velocity() const;  // world units per second
    void set_velocity(vec2 v);
    float angular_velocity() const;  // degrees per second, counter-clockwise
    void set_angular_velocity(float degrees_per_second);
    // Dynamic bodies only; forces act during the next physics step.
    void add_force(vec2 force, force_mode mode = force_mode::force);
    // Moves the body to a world point over the next physics step, pushing what is in the way (kinematic
    // and dynamic bodies); a static body is put there at once, and so is any body asked to move farther
    // than Box2D lets a body travel in one step (about 1.8 units).
    void move_position(vec2 world);
    // True while the body is in a physics world (enabled on an active object).
    bool simulated() const { return world_ != nullptr; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class physics_world;

    physics_world* world_ = nullptr;  // set while the body is in a world
    body_record* record_ = nullptr;
    // Kept while there is no Box2D body yet, handed over when it is made.
    vec2 velocity_{};
    float angular_velocity_ = 0;
    vec2 force_{};
    vec2 impulse_{};
    std::optional<vec2> move_target_;
};

}  // namespace engine
