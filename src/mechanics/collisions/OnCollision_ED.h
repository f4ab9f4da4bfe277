// OnCollision_ED: a target that judges the tools touching it. A tool (tagged "DargTool") that arrives is
// locked (its DragInput disabled) and, depending on the flags, switches objects over after `delay`
// seconds (Delay), answers right at once (`isCalled`), or counts as one correct item toward the stage's
// CorrectAnswer when its item id matches (`isItemId`). Anything tagged "Wrong" that touches the target
// answers wrong. What a finger carries is judged where it is dropped, not on its way: a held item that
// touches the target counts only when it is let go with its centre on the target. `onTouch` makes the
// target judge at the first touch instead, for things that react to being brushed (a balloon that pops).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/mechanics/drag/drag_support.h"

class BaseStage;

class OnCollision_ED : public engine::component, public mindbend::drag::drop_judge {
public:
    int itemID = 0;
    int CorrectAnwser = 0;  // not consulted: the stage's CorrectAnswer decides
    engine::handle<BaseStage> _baseStage;
    float delay = 0.5f;
    std::vector<engine::handle<engine::object>> ObjsToEnable;
    std::vector<engine::handle<engine::object>> ObjsToDisable;
    bool isCalled = false;
    bool isItemId = false;
    bool onTouch = false;
    engine::audio_clip_ptr clip;

    // Shows ObjsToEnable, then hides ObjsToDisable; run by name after `delay`.
    void Delay();

    void on_collision_enter(const engine::contact& c) override;
    void item_dropped(engine::object& item) override;

private:
    void arrived(engine::object& other, const std::string& tag, engine::component* other_collider);
    void tool_arrived(engine::object& tool, engine::component* tool_collider);
};
