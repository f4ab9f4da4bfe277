// Stage_1: a stage that, on the level's right answer, also swaps two objects: onObject goes away and
// offObject appears (the lamp goes out, the rocket takes off). Its wrong answer is the base one. Level 1
// uses it as its judge, and a goal mover reports to it.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Stage_1 : public BaseStage {
public:
    engine::handle<engine::object> onObject;
    engine::handle<engine::object> offObject;

    void AnswerRight() override;
};
