// OnCollision150: a slot that takes a dragged item (tagged "DargTool") only at one of four angles. The
// item's world angle about z, brought into [0, 360) and rounded to a whole degree (halves to even), must
// be `firstAngle`, `secondAngle`, `thirdAngle` or `fourthAngle`: then the item is locked out of further
// contacts, the lists switch (hiding first) and the level is won. Any other angle fails when `isFail`.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class OnCollision150 : public BaseStage {
public:
    int firstAngle = 30;
    int secondAngle = 120;
    int thirdAngle = 210;
    int fourthAngle = 300;
    bool isFail = false;
    std::vector<engine::handle<engine::object>> objectsToEnable;
    std::vector<engine::handle<engine::object>> objectsToDisable;

    static int rounded_angle(float degrees);
    bool accepts(int angle) const;

    void on_collision_enter(const engine::contact& c) override;
};
