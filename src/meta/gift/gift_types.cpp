/*
 * Gives the registry string names for TimeReward's scene handles, its pop-in scale and its public
 * operations.
 */
#include "src/meta/gift/gift_types.h"

#include "src/meta/gift/TimeReward.h"

namespace mindbend {

void register_gift_types(engine::registry& types) {
    // The notification handles are not registered: TimeReward::on_enable copies them from
    // MenuManager. The claim flag and the two time values are likewise set in code.
    types.add<TimeReward>("TimeReward")
        .field("TimeReward_Canves", &TimeReward::TimeReward_Canves)
        .field("TimeReward_Panel", &TimeReward::TimeReward_Panel)
        .field("notClickAble", &TimeReward::notClickAble)
        .field("TimeReward_Reward_Btn", &TimeReward::TimeReward_Reward_Btn)
        .field("overScale", &TimeReward::overScale)
        .field("timerText", &TimeReward::timerText)
        .op("ClaimReward", &TimeReward::ClaimReward)
        .op("TR_Event", &TimeReward::TR_Event)
        .op("SetupStatus", &TimeReward::SetupStatus)
        .op("TRTime", &TimeReward::TRTime);
}

}  // namespace mindbend
