// Level_69: the judge of ten targets (OnCollission69) that each count once. With the tenth the happy boy
// turns sad and the level is won.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Level_69 : public BaseStage {
public:
    int counter = 0;
    engine::handle<engine::object> boyHappy;
    engine::handle<engine::object> boySad;

    static constexpr int targets = 10;

    void CheckAnswer();
};
