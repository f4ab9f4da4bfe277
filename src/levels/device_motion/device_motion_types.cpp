#include "src/levels/device_motion/device_motion_types.h"

#include "src/levels/device_motion/Accelerometer.h"
#include "src/levels/device_motion/Stage_20.h"

namespace mindbend {

void register_device_motion_types(engine::registry& types) {
    types.add<Accelerometer>("Accelerometer")
        .field("shakeDetection_Threshold", &Accelerometer::shakeDetection_Threshold);

    types.add<Stage_20, BaseStage>("Stage_20")
        .field("onObject", &Stage_20::onObject)
        .field("offObject", &Stage_20::offObject)
        .field("onShakeComplete", &Stage_20::onShakeComplete)
        .field("isDelay", &Stage_20::isDelay)
        .field("_vibrate", &Stage_20::_vibrate)
        .field("AnimObject", &Stage_20::AnimObject);
}

}  // namespace mindbend
