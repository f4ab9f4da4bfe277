// Level_84: turn the phone to `side` to solve. It listens to the orientation watcher from its first
// frame; the first reading of `side` switches the lists, reports right and plays `clip`. Any other
// orientation is ignored, and once solved later readings change nothing.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/input_system.h"
#include "src/core/stage/BaseStage.h"

class Level_84 : public BaseStage {
public:
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;
    bool isGameOver = false;
    engine::audio_clip_ptr clip;
    engine::device_orientation side = engine::device_orientation::portrait_upside_down;

    void start() override;

private:
    void orientation_changed();
};
