/*
 * Enters the tap-count classes in the engine's registry, giving each a type name and, where it has
 * them, the fields and operations that templates reach by string. A `field` ties a name to a
 * member and an `op` ties one to a method. Stages are added with BaseStage as their base, while
 * the helper components name none. Progress that a script keeps while it runs, such as
 * `Stuck::tapCount`, is not registered.
 */
#include "src/levels/tap_counts/tap_counts_types.h"

#include "src/levels/tap_counts/CardChanger.h"
#include "src/levels/tap_counts/GetReference141.h"
#include "src/levels/tap_counts/Level_110.h"
#include "src/levels/tap_counts/Level_141.h"
#include "src/levels/tap_counts/Level_193.h"
#include "src/levels/tap_counts/Level_58.h"
#include "src/levels/tap_counts/LineDrawByTap.h"
#include "src/levels/tap_counts/OnCollision148.h"
#include "src/levels/tap_counts/RayInfo.h"
#include "src/levels/tap_counts/Stage_9.h"
#include "src/levels/tap_counts/Stuck.h"

namespace mindbend {

void register_tap_counts_types(engine::registry& types) {
    // The strings are the names templates use, odd spellings included, so changing one means
    // changing the templates too. `count` and `isDraging` are left to their defaults in the class.
    types.add<Stage_9, BaseStage>("Stage_9")
        .field("Green_Btn", &Stage_9::Green_Btn)
        .op("ChcekIsDraging", &Stage_9::ChcekIsDraging)
        .op("FsChcekIsDraging", &Stage_9::FsChcekIsDraging)
        .op("ifChcekIsDraging", &Stage_9::ifChcekIsDraging);

    types.add<Level_110, BaseStage>("Level_110")
        .field("crosses", &Level_110::crosses)
        .field("objectsToEnable", &Level_110::objectsToEnable)
        .field("objectsToDisable", &Level_110::objectsToDisable)
        .op("IncrementCounter", &Level_110::IncrementCounter);

    // Unlike Level_110, this stage also takes a `maxCounter` from its template.
    types.add<Level_193, BaseStage>("Level_193")
        .field("maxCounter", &Level_193::maxCounter)
        .field("objsToEnable", &Level_193::objsToEnable)
        .field("objsToDisable", &Level_193::objsToDisable)
        .op("IncrementCounter", &Level_193::IncrementCounter);

    types.add<CardChanger>("CardChanger")
        .field("text1", &CardChanger::text1)
        .field("text2", &CardChanger::text2)
        .field("maxCounter", &CardChanger::maxCounter)
        .op("UpdateText", &CardChanger::UpdateText);

    types.add<Level_58, BaseStage>("Level_58")
        .field("answerText", &Level_58::answerText)
        .field("tapsLeftText", &Level_58::tapsLeftText)
        .field("tapsLeft", &Level_58::tapsLeft)
        .op("AddNumber", &Level_58::AddNumber);

    types.add<Level_141, BaseStage>("Level_141")
        .field("levelData", &Level_141::levelData)
        .field("panels", &Level_141::panels)
        .op("UpdateCounter", &Level_141::UpdateCounter);
    types.add<GetReference141>("GetReference141")
        .field("mainLevel", &GetReference141::mainLevel)
        .field("isUpdateCounter", &GetReference141::isUpdateCounter)
        .op("PerformTask", &GetReference141::PerformTask);

    // `currentStage` has no entry, so play starts on the panel at index 0.
    types.add<Stuck, BaseStage>("Stuck")
        .field("totalPanels", &Stuck::totalPanels)
        .op("IncrementTap", &Stuck::IncrementTap);
    // `mainLevel` and `refrance` are separate handles to a Stuck: a blocked piece marks the first
    // and fails the second, so a template has to set both for the full effect.
    types.add<RayInfo>("RayInfo")
        .field("mainLevel", &RayInfo::mainLevel)
        .field("refrance", &RayInfo::refrance)
        .field("offSet", &RayInfo::offSet)
        .field("rayDis", &RayInfo::rayDis)
        .field("direction", &RayInfo::direction)
        .field("XMove", &RayInfo::XMove)
        .field("YMove", &RayInfo::YMove)
        .op("GetRay", &RayInfo::GetRay);

    // `points` is not registered because it holds the dots tapped during play.
    types.add<LineDrawByTap, BaseStage>("LineDrawByTap")
        .field("tapsAvailable", &LineDrawByTap::tapsAvailable)
        .field("lr", &LineDrawByTap::lr)
        .field("allDots", &LineDrawByTap::allDots)
        .field("tapsCounterText", &LineDrawByTap::tapsCounterText)
        .op("DrawLine", &LineDrawByTap::DrawLine)
        .op("CheckAnswer", &LineDrawByTap::CheckAnswer);
    // Nothing to configure: the tag is a constant and `isCollide` is raised by contacts.
    types.add<OnCollision148>("OnCollision148");
}

}  // namespace mindbend
