// OnCollision_ED: a target that judges the tools touching it. A tool (tagged "DargTool") that arrives is
// locked (its DragInput disabled) and, depending on the flags, switches objects over after `delay`
// seconds (Delay), answers right at once (`isCalled`), or counts as one correct item toward the stage's
// CorrectAnswer when its item id matches (`isItemId`). Anything tagged "Wrong" that touches the target
// answers wrong.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

class OnCollision_ED : public engine::component {
public:
    int itemID = 0;
    int CorrectAnwser = 0;  // not consulted: the stage's CorrectAnswer decides
    engine::handle<BaseStage> _baseStage;
    float delay = 0.5f;
    std::vector<engine::handle<engine::object>> ObjsToEnable;
    std::vector<engine::handle<engine::object>> ObjsToDisable;
    bool isCalled = false;
    bool isItemId = false;
    engine::audio_clip_ptr clip;

    // Shows ObjsToEnable, then hides ObjsToDisable; run by name after `delay`.
    void Delay();

    void on_collision_enter(const engine::contact& c) override;

private:
    void tool_arrived(engine::object& tool, const engine::contact& c);
};
