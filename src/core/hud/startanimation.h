// startanimation: makes a button or badge pop in after `delay` seconds and then bob gently up and down,
// and shrink away when it is switched off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class startanimation : public engine::component {
public:
    const engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    float delay = 4;

    void on_enable() override;
    void on_disable() override;

private:
    engine::routine appear();
};
