// TurnStage: a level answered by how the phone is turned. It listens to the orientation watcher from its
// first frame: the first reading of `side` or `alsoSide` switches the lists and answers right, the first
// reading of `wrongSide` answers wrong. `unknown` leaves a side unused; other orientations are ignored,
// and after the verdict later readings change nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/input_system.h"
#include "src/core/stage/BaseStage.h"

class TurnStage : public BaseStage {
public:
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;
    engine::audio_clip_ptr clip;
    engine::device_orientation side = engine::device_orientation::landscape_left;
    engine::device_orientation alsoSide = engine::device_orientation::unknown;
    engine::device_orientation wrongSide = engine::device_orientation::unknown;

    void start() override;

    // The verdict a reading gives: true right, false wrong, none for a side the level ignores.
    static std::optional<bool> verdict(engine::device_orientation reading, engine::device_orientation side,
                                       engine::device_orientation alsoSide,
                                       engine::device_orientation wrongSide);

private:
    bool decided_ = false;
    void orientation_changed();
};
