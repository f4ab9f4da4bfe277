// Level_162: the plain form of the timed tap stages: every stage has its own clock, no pause between
// stages and one question throughout. Exactly `tapsNeed` correct taps per stage before its clock ends; a
// stage needing 0 is passed by leaving it alone; a wrong object fails at once; the last stage's count wins.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/tap_stages/Level_Data.h"

class Level_162 : public BaseStage {
public:
    std::vector<Level_Data> totalStages;
    int currentStage = 0;
    int tapCount = 0;
    engine::handle<engine::ui_text> timerText;
    int maxTime = 3;
    int currenTime = 0;
    bool isGamerOver = false;

    void IncrementTap();
    void WrongObjectTapped(engine::transform* t);
    void NextStage();

    void start() override;

private:
    engine::routine countdown();
    void finish(bool right);

    engine::routine_id countdown_ = 0;
};
