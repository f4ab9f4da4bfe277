// OnCollisionLevel91: a target that is the judge of its level. Each dragged item (tagged "DargTool")
// dropped on it is hidden and shows the next picture of `animations` (the first one shows from the start).
// The second drop blocks all input and restarts every tween of `animations`; their completion, bound in
// the template, ends the level.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/common/TweenAnimation.h"

class OnCollisionLevel91 : public BaseStage {
public:
    std::vector<engine::handle<TweenAnimation>> animations;
    int counter = 0;

    static constexpr int finale = 2;

    void on_collision_enter(const engine::contact& c) override;
};
