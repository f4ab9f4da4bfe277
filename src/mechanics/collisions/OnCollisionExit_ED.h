// OnCollisionExit_ED: a zone that judges the tools leaving it. When a tool (tagged "DargTool") leaves,
// it switches objects over after `delay` seconds (Delay), answers right (`isCalled`), or, when the tool's
// item id matches (`isItemId`), locks the tool and counts one correct item toward the stage's
// CorrectAnswer.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

class OnCollisionExit_ED : public engine::component {
public:
    int itemID = 0;
    int CorrectAnwser = 0;  // not consulted: the stage's CorrectAnswer decides
    engine::handle<BaseStage> _baseStage;
    float delay = 0.5f;
    std::vector<engine::handle<engine::object>> ObjsToEnable;
    std::vector<engine::handle<engine::object>> ObjsToDisable;
    bool isCalled = false;
    bool isItemId = false;
    bool isGameOver = false;  // not consulted

    // Shows ObjsToEnable, then hides ObjsToDisable; run by name after `delay`.
    void Delay();

    void on_collision_exit(const engine::contact& c) override;
};
