// Stuck: panels of stuck pieces (RayInfo), one panel shown at a time. Every call of IncrementTap counts a
// tap; a panel's `tapsNeed` moves to the next one (the pictures change 1.9 s later, while the count
// already belongs to the new panel), and on the last panel it wins.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/tap_stages/Level_Data.h"

class Stuck : public BaseStage {
public:
    std::vector<Level_Data> totalPanels;
    int currentStage = 0;
    int tapCount = 0;

    static constexpr double panel_change_seconds = 1.9;

    void IncrementTap();

private:
    engine::routine change_panel(std::size_t from, std::size_t to);
};
