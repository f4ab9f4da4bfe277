// HidePeekController: one figure of the shooting gallery, a target or a hostage. Until it is dead it
// cycles: it picks one of its hiding places at random, peeks out from there in `hidePeekSpeed` seconds,
// stays a second longer, hides again and waits as long. `Die` (a tap on it) aims the gun and the
// crosshair at it and hands the hit to its gallery (Level_62).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "src/levels/chance_games/Positions.h"

class Level_62;

class HidePeekController : public engine::component {
public:
    std::vector<Positions> allPositions;
    float hidePeekSpeed = 0.5f;
    bool target = false;
    bool hostage = false;
    engine::handle<engine::object> gun;
    engine::handle<engine::object> crossHair;
    engine::handle<Level_62> currentLevel;
    int posIndex = 0;
    bool isDead = false;
    float angle = 0;
    engine::vec2 direction{};

    void Die();

    // Hides its picture and switches its collider off until the next cycle.
    void knock_down();
    // Ends its cycle where it is.
    void stop_cycle();

    void on_enable() override;

private:
    engine::routine cycle();
    void aim();
    // A hiding place's spot, at the figure's own depth (it stays behind its cover).
    engine::vec3 at_own_depth(const engine::object& place) const;
    float wait_seconds() const { return hidePeekSpeed + 1; }

    engine::handle<engine::sprite_renderer> sprite_;
    engine::handle<engine::box_collider> collider_;
    engine::routine_id cycle_ = 0;
};
