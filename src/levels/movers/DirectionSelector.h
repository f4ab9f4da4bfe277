// DirectionSelector: one junction of the car level (tagged "Points"): the turn the player chose there, set
// by the junction's arrow controls. CarMovement reads it when the car arrives.
#pragma once

#include "src/core/stage/BaseStage.h"

class DirectionSelector : public BaseStage {
public:
    bool leftDir = false;
    bool rightDir = false;
    bool upDir = false;
    bool downDir = false;

    void ChangeUpBool(bool on) { upDir = on; }
    void ChangeDownBool(bool on) { downDir = on; }
    void ChangeLeftBool(bool on) { leftDir = on; }
    void ChangeRightBool(bool on) { rightDir = on; }
};
