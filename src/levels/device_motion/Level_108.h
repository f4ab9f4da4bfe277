// Level_108: turn the ketchup bottle over, then shake it. The first reading of `mobileSide` from the
// orientation watcher flips the bottle, switches the shake detector on and stops the watcher; the first
// shake after that pours: the ketchup flies for 0.5 s, lands on the food, and the level is won. A shake
// before the flip does nothing (the detector is still off), and the flip happens once.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/input_system.h"
#include "src/core/stage/BaseStage.h"

class Accelerometer;

class Level_108 : public BaseStage {
public:
    engine::device_orientation mobileSide = engine::device_orientation::portrait_upside_down;
    engine::handle<engine::object> bottleFlipped;
    engine::handle<engine::object> bottleUnflipped;
    engine::handle<engine::object> ketchupInAir;
    engine::handle<engine::object> ketchupOnFood;
    engine::handle<Accelerometer> shakeScript;
    bool isGameover = false;

    static constexpr double pour_seconds = 0.5;

    void start() override;
    void on_destroy() override;

private:
    void flipped();
    void shaken();
    engine::routine pour();
    Accelerometer* detector() const;
};
