// DrageMove: the plainest drag. Pressed on its collider, the object follows the primary pointer on every
// physics step until released (kept in the play area, touching what lies on its way, dropped where it is
// let go); `SeletMove` keeps x (Horizental) or y (Vertical) and puts z at 0. It
// ignores the gameplay halt and plays no sound.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "src/mechanics/drag/drag_directions.h"

class DrageMove : public engine::component {
public:
    MoveDric SeletMove = MoveDric::Both;
    engine::vec3 offset{};
    bool mouse = false;

    void fixed_update() override;
    void on_pointer_down() override;
    void on_pointer_up() override;
    // Hidden or switched off mid-drag, it lets go: the release may never reach it.
    void on_disable() override;
};
