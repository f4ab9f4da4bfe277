// FishMovement: one shark of the shark level, and a judge. Sharks swim left and right at `sharkSpeed`,
// turned by the walls (OnCollisionLevel128). A shark that catches the fish (tagged "Finish") eats it; the
// fish comes back at its start half a second later. A shark eating more than `maxFishEatAllowed` fails the
// level; once every shark has eaten, it is won. Either ending stops all sharks.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/common/TweenAnimation.h"

class FishMovement : public BaseStage {
public:
    int fishAte = 0;
    int maxFishEatAllowed = 1;
    engine::handle<engine::object> fish;
    engine::handle<engine::object> fishStartPos;
    engine::handle<TweenAnimation> fishAnime;
    float sharkSpeed = 2;
    bool directionLeft = true;
    engine::handle<engine::sprite_renderer> sp;
    std::vector<engine::handle<FishMovement>> allSharks;
    bool isGameOver = false;
    bool isComplete = false;

    static constexpr double respawn_seconds = 0.5;

    void ChangeDirection();
    void RespawnFish();

    void start() override;
    void update() override;
    void on_collision_enter(const engine::contact& c) override;

private:
    void stop_all_sharks();
};
