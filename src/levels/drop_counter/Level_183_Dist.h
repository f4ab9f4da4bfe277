// Level_183_Dist: the stage of level 183 on the spot a "Rabbit" must not reach: touching it fails the
// level. (The level's counting target reports its win to this same stage.)
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_183_Dist : public BaseStage {
public:
    static constexpr const char* rabbit_tag = "Rabbit";

    void on_collision_enter(const engine::contact& c) override;
};
