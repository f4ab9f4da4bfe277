// OnCollisionLevel127: a target that is also the level's judge. Every dragged item (tagged "DargTool")
// dropped on it is counted, sounds `clip` and disappears; the `maxCounter`-th wins the level.
#pragma once

#include "engine/audio/audio_clip.h"
#include "src/core/stage/BaseStage.h"

class OnCollisionLevel127 : public BaseStage {
public:
    int counter = 0;
    int maxCounter = 5;
    engine::audio_clip_ptr clip;

    void on_collision_enter(const engine::contact& c) override;
};
