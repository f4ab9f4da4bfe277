// Accelerometer: the shake detector levels subscribe to. It low-pass filters the device acceleration
// (in g) and raises OnShake on every frame whose reading stands at least `shakeDetection_Threshold` g away
// from the filtered value: a gentle tilt moves the filter along, a jolt stands out. There is no debounce;
// a shake lasting several frames raises it on each. Its handlers go with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "src/levels/device_motion/shake_event.h"

class Accelerometer : public engine::component {
public:
    static engine::handle<Accelerometer> instance;
    shake_event OnShake;
    float shakeDetection_Threshold = 2;  // g; squared on the first frame
    static constexpr float accelerometerUpdate_Interval = 1.0f / 60.0f;
    static constexpr float lowPassKernelWidthInSeconds = 1;
    float lowPass_FilterFactor = 0;
    engine::vec3 lowPassValue{};

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    engine::vec3 acceleration() const;
};
