// Level_113: counts the items taken out of a zone (OnCollisionLevel113). At `maxCounter` it swaps the
// level's buttons: `correctBtn` appears and `wrongBtn` goes; the buttons, bound in the template, answer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class Level_113 : public engine::component {
public:
    int counter = 0;
    int maxCounter = 2;
    engine::handle<engine::object> correctBtn;
    engine::handle<engine::object> wrongBtn;

    void IncrementCounter();
};
