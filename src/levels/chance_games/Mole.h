// Mole: the bunny of the hole game and its judge. Half a second after it appears, and whenever a tool
// (tagged "DargTool": the hammer, or a stone pushed at it) hits it, it hops into the first free hole in
// the order 0, 1, 2. With no hole free (its own counts as taken) the hit squashes it and wins the level.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/chance_games/Level_33.h"

class Mole : public BaseStage {
public:
    std::vector<engine::handle<engine::object>> holes;  // where the bunny sits in hole 0, 1, 2
    std::vector<engine::handle<Level_33>> allHoles;     // the holes, same order

    static constexpr double first_hop_seconds = 0.5;
    static constexpr float squash_scale_y = 0.3f;

    void Hop();

    void on_enable() override;
    void on_collision_enter(const engine::contact& c) override;

private:
    engine::routine first_hop();
    void squash();
};
