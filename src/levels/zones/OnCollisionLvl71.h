// OnCollisionLvl71: one slot of level 71. It remembers the dragged item (tagged "DargTool") resting on it;
// once the item has lain there, let go, for `hold_seconds` the slot decides: its own item (`itemID`) is
// placed (`objectPlaced` shows, the item and the slot go) and counted, another item fails the level.
// Picking the item up again stops the wait; taking it off the slot forgets it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/levels/zones/Level_71.h"
#include "src/mechanics/drag/DragInput.h"

class OnCollisionLvl71 : public engine::component {
public:
    int itemID = 0;
    engine::handle<Level_71> mainLevel;
    engine::handle<DragInput> currentDragObject;
    bool holdTimerRunning = false;
    engine::handle<engine::object> objectPlaced;
    bool isGameOver = false;

    static constexpr double hold_seconds = 1;

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_stay(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;

private:
    engine::routine hold();
    void stop_hold();

    engine::routine_id holdTimer{};
};
