// CheckMobileRotation: polls the device orientation every `CheckDelay` seconds and raises
// `OnOrientationChange` on every poll that reads a known orientation, changed or not; subscribers compare
// `orientation` with the side they wait for. One per scene, so its state is class-wide. Polling stops when
// `isAlive` is cleared (a subscriber that has its answer) or the component is destroyed, which also drops
// every subscription; a subscription also ends on its own when its subscriber is destroyed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/input/input_system.h"

class CheckMobileRotation : public engine::component {
public:
    // Subscribe with an owner (the subscribing component): `OnOrientationChange.subscribe(this, fn)`.
    static inline engine::signal<> OnOrientationChange;
    static constexpr float CheckDelay = 0.5f;
    static inline engine::device_orientation orientation = engine::device_orientation::unknown;
    static inline bool isAlive = true;

    void start() override;
    void on_destroy() override;

private:
    engine::routine poll();
};
