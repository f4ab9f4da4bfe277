// Level_33: one hole of the bunny game. A stone or the hammer (tagged "DargTool") lying on it covers it;
// taking it off frees the hole again unless the bunny sits there. The bunny (Mole) reads and writes the
// flags when it hops; their template values are the start state.
#pragma once

#include "engine/core/component.h"

class Level_33 : public engine::component {
public:
    bool isHoleAvailable = true;
    bool bunnyInHole = false;
    bool stoneOrHammerOnHole = false;

    void DisableHole();
    void EnableHole();

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_stay(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;
};
