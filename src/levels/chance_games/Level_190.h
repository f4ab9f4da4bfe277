// Level_190: the cup game. On its first frame the ball is put under one of the three cups at random
// (`tValues` are the cups' x positions, `glasses` the cups in the same order); `Go` shuffles the cups
// with the animator state "Level_190". A tapped cup is judged by whether the ball was put under it: the
// ball's cup wins (`Yup`), any other lifts empty, blocks input and fails 0.3 s later.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "src/core/stage/BaseStage.h"

class Level_190 : public BaseStage {
public:
    engine::handle<engine::object> Ball;
    engine::handle<engine::animator> glassAnim;
    std::vector<float> tValues;
    std::vector<engine::handle<engine::object>> glasses;
    int rand = 0;

    static constexpr float ball_y = -0.26f;
    static constexpr float lift_y = 0.4f;
    static constexpr float lift_seconds = 0.5f;
    static constexpr double wrong_delay_seconds = 0.3;
    static constexpr const char* shuffle_state = "Level_190";

    void Go();
    void OnGlassClick(engine::transform* t);
    void Yup(engine::transform* t);

    // The cup the ball was put under; null when `glasses` does not name it.
    engine::object* ball_glass() const;

    void start() override;

private:
    void lift(engine::transform& t);
    engine::routine wrong_later();
};
