/*
 * Runs a polling routine that stores the device orientation in class-wide state and signals
 * subscribers.
 */
#include "src/mechanics/gestures/CheckMobileRotation.h"

#include "engine/core/runtime.h"

void CheckMobileRotation::start() {
    // The flag is static, so one cleared earlier would end the new loop before its first poll.
    isAlive = true;
    start_routine(poll());
}

void CheckMobileRotation::on_destroy() {
    isAlive = false;
    OnOrientationChange.clear();
}

engine::routine CheckMobileRotation::poll() {
    while (isAlive) {
        if (engine::input_system* in = engine::input_system::of(rt())) orientation = in->orientation();
        if (orientation != engine::device_orientation::unknown) OnOrientationChange.emit();
        co_await engine::wait_seconds(CheckDelay);
    }
}
