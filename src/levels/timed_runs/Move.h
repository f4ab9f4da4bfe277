// Move: a goal mover. Each frame it heads straight for `targetPoint` at `speed`; the first goal it
// touches decides: "Left" reports wrong, "Right" reports right (on `mainLevel` when set, else on itself)
// and stops a reset clock on the same object. Either way the lists switch `delay` s later, the moving
// sound stops and the mover is done.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"

class Stage_1;

class Move : public BaseStage {
public:
    float delay = 0.5f;
    std::vector<engine::handle<engine::object>> ObjsToEnable;
    std::vector<engine::handle<engine::object>> ObjsToDisable;
    engine::handle<Stage_1> mainLevel;
    float speed = 0;
    engine::handle<engine::object> targetPoint;
    bool isGameOver = false;
    engine::handle<engine::audio_source> animClips;

    static constexpr const char* wrong_goal = "Left";
    static constexpr const char* right_goal = "Right";

    void update() override;
    void on_collision_enter(const engine::contact& c) override { touched(c); }
    void on_trigger_enter(const engine::contact& c) override { touched(c); }

private:
    void touched(const engine::contact& c);
    engine::routine switch_lists();
};
