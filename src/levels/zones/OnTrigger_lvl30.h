// OnTrigger_lvl30: the zone of level 30. A dragged item (tagged "DargTool") whose DragInput, on it or its
// nearest parent, carries `itemID` counts up on entering and down on leaving; anything tagged "Wrong"
// entering closes its collider and fails the level. `clip` sounds on the stage after either entry.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/zones/Level_30.h"

class OnTrigger_lvl30 : public engine::component {
public:
    engine::handle<Level_30> mainLevel;
    int itemID = 0;
    engine::audio_clip_ptr clip;

    void on_trigger_enter(const engine::contact& c) override;
    void on_trigger_exit(const engine::contact& c) override;

private:
    bool is_matching_item(const engine::contact& c) const;
    void play_clip() const;
};
