// DisableMultiDragOnCollision: the goal of a bar. A bar (an object with a SmoothDragInput, tagged
// "correctPos") that reaches it is locked there and counted on `mainLevel`; once two bars are in, the
// truck's Multiple_DragInput is switched on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/placements/Level_78.h"
#include "src/mechanics/drag/Multiple_DragInput.h"

class DisableMultiDragOnCollision : public engine::component {
public:
    engine::handle<Multiple_DragInput> TruckDragInput;
    engine::handle<Level_78> mainLevel;

    static constexpr const char* bar_tag = "correctPos";
    static constexpr int bars_to_unlock = 2;

    void on_collision_enter(const engine::contact& c) override;
};
