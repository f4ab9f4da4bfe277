/*
 * Keeps a slowly following average of the readings and raises OnShake when the current one stands
 * far from it.
 */
#include "src/levels/device_motion/Accelerometer.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"

engine::handle<Accelerometer> Accelerometer::instance;

void Accelerometer::awake() {
    instance = this;
}

engine::vec3 Accelerometer::acceleration() const {
    const engine::input_system* input = engine::input_system::of(rt());
    // Without an input system the reading is that of an upright phone at rest, which never counts
    // as a shake.
    return input ? input->acceleration() : engine::vec3{0, -1, 0};
}

void Accelerometer::start() {
    lowPass_FilterFactor = accelerometerUpdate_Interval / lowPassKernelWidthInSeconds;
    // Squared so that update() can compare squared lengths without a root: 2 g becomes 4.
    shakeDetection_Threshold *= shakeDetection_Threshold;
    // Starting from the real reading keeps gravity itself from looking like a jolt on the first
    // frame.
    lowPassValue = acceleration();
}

void Accelerometer::update() {
    const engine::vec3 a = acceleration();
    lowPassValue = lowPassValue + (a - lowPassValue) * std::clamp(lowPass_FilterFactor, 0.0f, 1.0f);
    // Taken after the filter has moved by 1/60, so a sudden 2 g jump counts as about 1.97 g.
    const engine::vec3 d = a - lowPassValue;
    if (d.x * d.x + d.y * d.y + d.z * d.z >= shakeDetection_Threshold && !OnShake.empty()) OnShake.raise();
}

void Accelerometer::on_destroy() {
    OnShake.clear();
}
