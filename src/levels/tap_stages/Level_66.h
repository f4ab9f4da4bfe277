// Level_66: taps against a seconds clock over several stages. Each stage shows its own picture (and,
// with `isMultiQuestions`, its own question) and wants exactly `tapsNeed` taps on its correct objects
// before its clock ends; the clock ending moves on and fails the level when the count differs. A stage
// that needs 0 taps is passed by leaving it alone. A wrong object fails at once; the last stage's count,
// reached by taps or (for 0) by the clock, wins.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/tap_stages/Level_Data.h"

class Level_66 : public BaseStage {
public:
    std::vector<Level_Data> totalStages;
    std::vector<std::string> questions;
    int currentStage = 0;
    int tapCount = 0;
    bool delayInStages = false;
    engine::handle<engine::ui_text> timerText;
    int maxTime = 3;
    bool timerHalt = false;
    int currenTime = 0;
    bool isGamerOver = false;
    bool isMultiQuestions = false;
    bool isTimer = true;

    static constexpr double stage_delay_seconds = 1;

    void IncrementTap();
    void WrongObjectTapped(engine::transform* t);
    void NextStage();

    void start() override;

private:
    engine::routine countdown();
    void stop_countdown();
    void finish(bool right);

    engine::routine_id countdown_ = 0;
};
