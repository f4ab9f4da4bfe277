// OnTapped_ED: a light switch of level 138, or its master switch. `SwitchOnOff` (a tap) turns one switch
// over and counts it on the level; `AllSwitchesOnOff` turns every switch of `switches` on or off at once
// and sets the count to match. Either may win the level (Level_138).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/levels/placements/Level_138.h"

class OnTapped_ED : public engine::component {
public:
    engine::handle<Level_138> mainLevel;
    bool switchOn = false;
    bool allSwitchesOn = false;
    std::vector<engine::handle<engine::object>> onObjects;
    std::vector<engine::handle<engine::object>> offObjects;
    std::vector<engine::handle<OnTapped_ED>> switches;

    void SwitchOnOff();
    void AllSwitchesOnOff();

    // Shows this switch on or off, without counting.
    void show_state(bool on);
};
