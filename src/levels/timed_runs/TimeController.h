// TimeController: the reset clock of a race. It counts `currentTime` down by the frame time on its
// timer canvas; when it runs out the scene locks for 1.5 s under the cross mark (the mover and the finish
// line's drag stop), then the mover and the finish line go back to their starts and the clock starts
// again at 3. It never fails the level: the player tries again until the mover decides.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"

class TimeController : public engine::component {
public:
    engine::handle<engine::ui_text> timeText;
    engine::handle<engine::object> targetStartPos;
    engine::handle<engine::object> finishLinePos;
    engine::handle<engine::object> finishLineStartPos;
    engine::handle<engine::object> timerCanvas;
    float currentTime = 3;
    bool isGameOver = false;
    engine::handle<engine::audio_source> _bike;
    bool _bikelevel = false;

    static constexpr float run_seconds = 3;
    static constexpr double reset_seconds = 1.5;

    void start() override;
    void update() override;

private:
    engine::routine reset();
    void lock(bool locked);
};
