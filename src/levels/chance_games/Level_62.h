// Level_62: the shooting gallery's judge. Hitting the `targetsToKill`-th target wins; a target hit
// before that only drops out until its next cycle. Hitting a hostage, so that fewer than
// `hostagesToSave` are left, clears the gallery, shows the cross mark and a second later starts it
// again from nothing.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/chance_games/HidePeekController.h"

class Level_62 : public BaseStage {
public:
    std::vector<engine::handle<HidePeekController>> targets;
    std::vector<engine::handle<HidePeekController>> hostages;
    int hostagesAlive = 2;
    int hostagesToSave = 2;
    int targetsToKill = 4;
    int targetsEliminated = 0;
    bool isGameover = false;

    static constexpr int hostages_at_start = 2;
    static constexpr double reset_seconds = 1;

    void target_hit(HidePeekController& figure);
    void hostage_hit(HidePeekController& figure);
    // Back to the start: every figure alive and cycling, input on, no cross mark.
    void ResetLevel();

private:
    void check_hostages();
    engine::routine reset_later();
};
