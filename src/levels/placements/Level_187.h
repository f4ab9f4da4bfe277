// Level_187: the judge of "drop the answer". A right answer also swaps the picture: `onObject` goes and
// the option at `currentIdx` of `optionsArray` shows.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Level_187 : public BaseStage {
public:
    std::vector<engine::handle<engine::object>> optionsArray;
    int currentIdx = 0;
    engine::handle<engine::object> onObject;

    void AnswerRight() override;
};
