// GetCurrentObjectRefrence: one of a set of targets to be hit in order (balloons to pop). When a tool
// (tagged "DargTool") touches it, it pops (particles and clip), hides itself or the tool, adds its `id`
// to the stage's OrderList, and once the list is as long as RightOrder the stage compares the two.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class BaseStage;

class GetCurrentObjectRefrence : public engine::component {
public:
    int id = 0;
    engine::handle<BaseStage> baseStage;
    bool isDragToOff = false;  // hide the tool instead of this target
    bool isOppsite = false;    // not consulted
    engine::audio_clip_ptr clip;
    engine::handle<engine::particle_system> balloonPopParticle;

    void on_collision_enter(const engine::contact& c) override;
};
