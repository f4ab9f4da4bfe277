// Level_42: the bowl of "milk and porridge". A dragged item (tagged "DargTool") reaching it is poured in:
// the first pour of "Milk" or "Porridge" plays its fill state, the second pour (of whichever item) the
// state that completes the bowl. Two seconds after a pour the items are given back (a poured one stays
// put, shown empty) and two pours win the level.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/DragInput.h"

class Level_42 : public BaseStage {
public:
    engine::handle<engine::animator> anime;
    std::vector<engine::handle<DragInput>> dragObjects;  // the milk, then the porridge
    std::vector<engine::handle<engine::object>> ObjectsToDisable;
    std::vector<engine::handle<engine::object>> ObjectsToEnable;
    bool milkFill = false;
    bool porridgeFill = false;

    static constexpr double check_delay_seconds = 2;

    void on_collision_enter(const engine::contact& c) override;

private:
    void pour(engine::object& item);
    void play(const char* state);
    engine::routine check_later();
    void check();
};
