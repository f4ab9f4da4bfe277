// Level_111: counts whole seconds up from the first frame and wins on its own at 7: the lists switch
// and the level reports right. The template calls StopCounter on the forbidden action, which ends the
// count (and decides the level itself). The count runs on while the game is paused; a seventh second
// that ends behind a panel is refused and the count is over.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"

class Level_111 : public BaseStage {
public:
    int Counter = 0;
    std::vector<engine::handle<engine::object>> objectsToEnable;
    std::vector<engine::handle<engine::object>> objectsToDisable;

    static constexpr int seconds_to_win = 7;

    void StopCounter();

    void start() override;

private:
    engine::routine count_up();

    engine::routine_id count_ = 0;
};
