// Level_139: a target that wants three particular items, known by their object names "rock", "pin" and
// "fish". Each one dropped on it (tagged "DargTool") stays, hidden, and its placed twin (`rock`, `pin`,
// `fish`) appears. Once all three are in, the object lists are switched; `clip` sounds after every drop.
// It gives no verdict: what the lists show ends the level.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class Level_139 : public engine::component {
public:
    engine::handle<engine::object> rock;
    engine::handle<engine::object> pin;
    engine::handle<engine::object> fish;
    std::vector<engine::handle<engine::object>> objectsToEnable;
    std::vector<engine::handle<engine::object>> objectsToDisable;
    int counter = 0;
    engine::handle<engine::audio_source> audioSource;
    engine::audio_clip_ptr clip;

    static constexpr int needed = 3;

    void on_collision_enter(const engine::contact& c) override;

private:
    // The placed twin of an item of that name; null for any other name.
    engine::object* placed_twin(const std::string& name) const;
};
