// OnCollission69: one target of level 69. The first dragged tool (tagged "DargTool") entering it closes
// its collider, bursts its particles and counts on the level; `clip` sounds on the stage.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/zones/Level_69.h"

class OnCollission69 : public engine::component {
public:
    engine::handle<Level_69> mainLevel;
    engine::audio_clip_ptr clip;

    void on_trigger_enter(const engine::contact& c) override;
};
