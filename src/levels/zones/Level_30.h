// Level_30: the judge of a zone that must hold two matching items at once. The zone (OnTrigger_lvl30)
// counts matching items in and out; the second one inside wins, anything tagged "Wrong" inside fails.
// Either way both drags stop.
#pragma once

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/DragInput.h"

class Level_30 : public BaseStage {
public:
    int counter = 0;
    engine::handle<DragInput> dragInput1;
    engine::handle<DragInput> dragInput2;
    bool isGameover = false;

    static constexpr int needed = 2;

    void CheckAnswer();
    void WrongAnswer();

private:
    void stop_drags();
};
