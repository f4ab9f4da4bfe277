// Stage_20: shake the phone to solve. Every shaking frame buzzes the phone and, 1 s later, runs a settle
// step. With `onShakeComplete` the shake plays (`onObject` goes, `AnimObject` shows) and the first settle
// step wins; without it a shake only swaps `onObject` for `offObject`. The first settle step stops
// listening. Its right answer swaps the two objects at once and, with `isDelay`, reports 0.5 s later.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"

class Stage_20 : public BaseStage {
public:
    engine::handle<engine::object> onObject;
    engine::handle<engine::object> offObject;
    bool onShakeComplete = false;
    bool isGameOver = false;
    bool isDelay = false;
    int _vibrate = 200;
    std::vector<engine::handle<engine::object>> AnimObject;

    static constexpr double settle_seconds = 1;
    static constexpr double report_delay_seconds = 0.5;

    void AnswerRight() override;

    void start() override;
    void on_destroy() override;

private:
    void shaken();
    engine::routine settle();
    engine::routine report_later();
};
