// Level_182: tap the owner's object to drop a copy of `objectToSpawn` (a template path) where the finger
// is; copies that fall into the catching zone (Level_182_Collison) score. `totalPoints` before the
// clock ends wins; the clock ending first fails. After a tap that spawned, the next one is taken only
// 1 s later, and each copy lives 1 s. While gameplay is halted nothing is tapped or decided.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class Level_182 : public BaseStage {
public:
    std::string objectToSpawn;
    int points = 0;
    int totalPoints = 0;
    engine::handle<engine::ui_text> timerText;
    int maxTime = 3;
    int currenTime = 0;
    bool canClick = true;
    bool isGameOver = false;

    static constexpr double cooldown_seconds = 1;
    static constexpr double copy_seconds = 1;

    void start() override;
    void update() override;

private:
    engine::routine countdown();
    engine::routine cool_down();
    engine::routine retire(engine::handle<engine::object> copy);
    void spawn_at(engine::vec2 p);

    engine::routine_id countdown_ = 0;
};
