// CollisionLevel: a stage on a dragged object that is decided by the first side it touches: "Left"
// answers wrong, "Right" answers right. Either way the object's DragInput is locked, gameplay halts and
// the side's clip (entry 0 for "Left", 1 for "Right" of _clip) plays on audioSource.
#pragma once

#include "src/core/stage/BaseStage.h"

class CollisionLevel : public BaseStage {
public:
    bool isGameOver = false;

    void awake() override;
    void on_collision_enter(const engine::contact& c) override;

private:
    void decide(bool right, std::size_t clip_index);
};
