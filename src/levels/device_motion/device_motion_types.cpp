/*
 * Lists, for each tilt and shake script, the members that data may set by name. Progress marks
 * such as isGameOver and values worked out at run time are left out, so they begin from their
 * class initializers. A listed field that nothing sets keeps its initializer too.
 */
#include "src/levels/device_motion/device_motion_types.h"

#include "src/levels/device_motion/Accelerometer.h"
#include "src/levels/device_motion/Level_108.h"
#include "src/levels/device_motion/Level_84.h"
#include "src/levels/device_motion/SpiritLevel.h"
#include "src/levels/device_motion/Stage_20.h"
#include "src/levels/device_motion/TiltMover.h"

namespace mindbend {

void register_device_motion_types(engine::registry& types) {
    // The threshold is given in plain g, since start() squares it; the filter factor is computed
    // there from constants and is not offered.
    types.add<Accelerometer>("Accelerometer")
        .field("shakeDetection_Threshold", &Accelerometer::shakeDetection_Threshold);

    // The stage scripts name BaseStage as their base, unlike the plain components. The 1 s settle
    // time and the 0.5 s report delay are constants, so a template cannot change them.
    types.add<Stage_20, BaseStage>("Stage_20")
        .field("onObject", &Stage_20::onObject)
        .field("offObject", &Stage_20::offObject)
        .field("onShakeComplete", &Stage_20::onShakeComplete)
        .field("isDelay", &Stage_20::isDelay)
        .field("_vibrate", &Stage_20::_vibrate)
        .field("AnimObject", &Stage_20::AnimObject);

    types.add<Level_108, BaseStage>("Level_108")
        .field("mobileSide", &Level_108::mobileSide)
        .field("bottleFlipped", &Level_108::bottleFlipped)
        .field("bottleUnflipped", &Level_108::bottleUnflipped)
        .field("ketchupInAir", &Level_108::ketchupInAir)
        .field("ketchupOnFood", &Level_108::ketchupOnFood)
        .field("shakeScript", &Level_108::shakeScript);

    // The audio source that plays clip is not listed here because Level_84 does not declare it but
    // inherits it.
    types.add<Level_84, BaseStage>("Level_84")
        .field("objsToEnable", &Level_84::objsToEnable)
        .field("objsToDisable", &Level_84::objsToDisable)
        .field("clip", &Level_84::clip)
        .field("side", &Level_84::side);

    // The flat-phone limit and the bubble's 30 degree range are constants shared by all spirit
    // levels; the hold timers are private.
    types.add<SpiritLevel, BaseStage>("SpiritLevel")
        .field("frame", &SpiritLevel::frame)
        .field("bubble", &SpiritLevel::bubble)
        .field("travel", &SpiritLevel::travel)
        .field("tolerance", &SpiritLevel::tolerance)
        .field("fallAngle", &SpiritLevel::fallAngle)
        .field("holdTime", &SpiritLevel::holdTime)
        .field("objsToEnable", &SpiritLevel::objsToEnable)
        .field("objsToDisable", &SpiritLevel::objsToDisable)
        .field("objsOnFall", &SpiritLevel::objsOnFall);

    types.add<TiltMover>("TiltMover")
        .field("speed", &TiltMover::speed)
        .field("response", &TiltMover::response)
        .field("floatsUp", &TiltMover::floatsUp)
        .field("deadZone", &TiltMover::deadZone)
        .field("maxSpeed", &TiltMover::maxSpeed);
}

}  // namespace mindbend
