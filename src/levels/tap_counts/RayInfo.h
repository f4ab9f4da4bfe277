// RayInfo: a stuck piece that slides out in its `direction` only when nothing lies in its way. A tap
// casts a ray from just outside the piece (`offSet`) over `rayDis`: a free piece flies to (XMove, YMove),
// fades and goes (out of everyone's way from the tap on); a blocked one shakes, takes the cross mark and
// fails the level (`refrance`).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "src/levels/tap_counts/Directions.h"

class Stuck;

class RayInfo : public engine::component {
public:
    engine::handle<Stuck> mainLevel;
    engine::handle<Stuck> refrance;
    engine::vec3 offSet{};
    float rayDis = 0;
    Directions direction = Directions::up;
    float XMove = 0;
    float YMove = 0;

    static constexpr float fly_seconds = 0.7f;
    static constexpr float fade_seconds = 0.4f;
    static constexpr float shake_seconds = 0.3f;
    static constexpr float shake_strength = 0.05f;
    static constexpr int shake_vibrato = 30;
    static constexpr float shake_randomness = 40;

    void GetRay();

private:
    void fly_out();
    void shake_blocked();
};
