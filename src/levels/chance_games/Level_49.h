// Level_49: the dice game's judge. The dice must add up to the stage's CorrectAnswer. It never starts
// solved: on its first frame, after every die has rolled, it rolls them all again while they already
// show the target (a bounded number of times, so a target the dice cannot miss still starts).
// `CheckAnswer` adds the dice up a second later, wins on the target and gives input back either way.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/chance_games/DiceRoller.h"

class Level_49 : public BaseStage {
public:
    std::vector<engine::handle<DiceRoller>> diceRoller;
    int sumAllDices = 0;

    static constexpr int max_start_rolls = 100;
    static constexpr double check_delay_seconds = 1;

    void CheckAnswer();
    int dice_sum() const;

    void start() override;

private:
    engine::routine check_later();
};
