// CompleteWithColision: a stage that answers right the first time its object touches the object tagged
// "Correct_Item", with the first clip of _clip on audioSource.
#pragma once

#include "src/core/stage/BaseStage.h"

class CompleteWithColision : public BaseStage {
public:
    bool IsGameOver = false;

    void awake() override;
    void on_collision_enter(const engine::contact& c) override;
};
