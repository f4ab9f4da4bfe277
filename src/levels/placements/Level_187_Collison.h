// Level_187_Collison: the answer slot. The first option dropped on it (tagged "DargTool", with a
// DragInput) is taken in and judged at once: its `itemId` equal to `CorrectAnwser` is right, any other
// wrong. `delay` seconds later the slot shows that option's picture (`optionsArray` entry itemId - 1) in
// place of `ObjsToDisable` and `OTD`.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

class Level_187_Collison : public engine::component {
public:
    int itemID = 0;
    engine::handle<BaseStage> _baseStage;
    int CorrectAnwser = 0;
    std::vector<engine::handle<engine::object>> optionsArray;
    std::vector<engine::handle<engine::object>> ObjsToDisable;
    engine::handle<engine::object> OTD;
    float delay = 0.5f;

    void on_collision_enter(const engine::contact& c) override;

private:
    engine::routine reveal_later();
    bool taken_ = false;
};
