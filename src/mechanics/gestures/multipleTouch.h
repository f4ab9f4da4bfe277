// multipleTouch: a stage won by two fingers held on "Right" targets at once. A finger that goes down on
// a "Right" collider marks its entry of `touchActive` (by finger id; ids beyond the list are ignored)
// and lifting it clears that entry again, so one finger visiting the targets in turn never wins. With both
// entries marked and more than one finger down, the next frame answers right, once; the juicer variant
// (its first sprite named "Juicer Machine") also plays its first child's tween and `clip`.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class multipleTouch : public BaseStage {
public:
    std::vector<bool> touchActive{false, false};
    engine::handle<engine::object> circle;
    engine::audio_clip_ptr clip;
    int numberofTouches = 0;
    int i = 0;
    bool isGameFinished = false;

    static constexpr const char* right_tag = "Right";
    static constexpr const char* juicer_name = "Juicer Machine";

    void update() override;

private:
    void finish();
    void mark(int finger, bool on);
};
