// OnCollisionLevel126: a slot of the equation, on the object named "X Collider" or "Y Collider". The
// right number (the 12, tagged "Left", for X; the 6, tagged "Right", for Y) goes in and closes the slot;
// the other number shows the equation it would make and fails.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/placements/Level_126.h"

class OnCollisionLevel126 : public engine::component {
public:
    engine::handle<Level_126> mainLevel;

    static constexpr const char* x_slot = "X Collider";
    static constexpr const char* y_slot = "Y Collider";

    void on_collision_enter(const engine::contact& c) override;
};
