// SpiritLevel: a stage judged by how the phone is held in the hand. `frame` hangs at an angle on the
// screen; rolling the phone (read from the accelerometer's pull in the screen plane) turns it in the
// room: its room angle is its screen angle minus the phone's clockwise roll. Held within `tolerance`
// degrees of level for `holdTime` seconds it reports right and switches `objsToEnable` / `objsToDisable`;
// turned `fallAngle` degrees or more from level for as long it switches `objsOnFall` / `objsToDisable`
// and reports wrong. `bubble` slides along the frame toward its higher end, `travel` units at most, so
// the angle can be read on the screen. A phone lying flat gives no roll: the readings wait.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class SpiritLevel : public BaseStage {
public:
    engine::handle<engine::object> frame;
    engine::handle<engine::object> bubble;
    float travel = 0.8f;      // world units from the tube's middle to its end
    float tolerance = 5.0f;   // degrees
    float fallAngle = 50.0f;  // degrees
    float holdTime = 1.0f;    // seconds
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;
    std::vector<engine::handle<engine::object>> objsOnFall;
    bool isGameOver = false;

    static constexpr float flat_pull = 0.35f;     // g in the screen plane below which the roll is unknown
    static constexpr float bubble_range = 30.0f;  // degrees that push the bubble to the end of the tube

    // The frame's angle in the room, in degrees (counter-clockwise); nothing while the phone lies flat.
    std::optional<float> roomAngle() const;

    void update() override;

private:
    float levelFor_ = 0;
    float fallenFor_ = 0;
};
