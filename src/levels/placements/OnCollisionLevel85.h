// OnCollisionLevel85: the slot of level 85. The piece named "1" or "2" arriving sets its flag on the
// level and wins when the other one is already in; leaving clears it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/placements/Level_85.h"

class OnCollisionLevel85 : public engine::component {
public:
    engine::handle<Level_85> mainLevel;

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;

private:
    // The level's flag for that piece; null for any other object.
    bool* flag_for(const engine::contact& c) const;
};
