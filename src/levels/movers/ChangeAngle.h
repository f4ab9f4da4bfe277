// ChangeAngle: the mirror level's judge. Each tap on a mirror (`AngleChange` with its index) turns it one
// 20-degree step: mirrors 1 and 3 through 0, 20, 40, 60 and back to 0, mirror 2 through 220, 200, 180,
// 160 and back to 220. With the mirrors at 20, 200 and 20 the torch lights, the light runs along its
// trail, the mirrors stop taking taps, and four seconds later the tea steams and the level is won.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/movers/MoveOnPoints.h"

class ChangeAngle : public BaseStage {
public:
    engine::handle<engine::object> mirror1;
    engine::handle<engine::object> mirror2;
    engine::handle<engine::object> mirror3;
    engine::handle<engine::object> torchOff;
    engine::handle<engine::object> torchOn;
    engine::handle<MoveOnPoints> trailMove;
    engine::handle<engine::particle_system> hotTea;

    static constexpr float step_degrees = 20;
    static constexpr double report_seconds = 4;

    void AngleChange(int mirror);
    void HeatTea();
    // A rotation read in [0, 360) and rounded to the nearest whole degree, halves to even.
    static int rounded_angle(float degrees);

private:
    void check();
};
