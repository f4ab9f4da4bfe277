// LevelComplete: the level-complete panel. On its first frame it records the result — the level's best
// stars, the coin reward, the save and the level-complete event — and halts gameplay, so that no button
// pressed during the show can lose it; then it pops in and reveals the attempt's stars one by one (0.1 s
// apart). After a watched rewarded ad it pays the reward a second time, once.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

class LevelComplete : public engine::component {
public:
    engine::handle<engine::object> levelCompletePanel;
    engine::handle<engine::object> notClickable;
    const engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    int GetStar = 0;
    engine::handle<engine::ui_text> rewardTxt;
    engine::handle<engine::ui_text> lvlCompleteTxt;
    std::vector<engine::handle<engine::object>> lvlStars;
    engine::handle<engine::button> watchAdBtn;
    engine::handle<engine::animator> Comp_animator;
    std::vector<engine::handle<engine::particle_system>> confetti;

    // The doubled-reward button: a rewarded ad break paying DoubleReward (online only).
    void WatchAd();
    void DoubleReward();

    void on_enable() override;
    void start() override;

private:
    void record_result();
    engine::routine reveal();
    void close_rewards();
};
