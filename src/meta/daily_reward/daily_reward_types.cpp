/*
 * Binds string names to the members of DailyReward, so that code holding only a name can reach a
 * field or an operation through the registry. One chained expression does it all: add names the
 * type, field takes pointers to data members and op takes pointers to member functions.
 */
#include "src/meta/daily_reward/daily_reward_types.h"

#include "src/meta/daily_reward/DailyReward.h"

namespace mindbend {

// The registry is changed in place and nothing is returned; the names exist in `types` only after
// this call.
void register_daily_reward_types(engine::registry& types) {
    // The compiler checks the member pointer but not the quoted name beside it. If TextChcek were
    // renamed in the class and only its pointer updated here, this would still build and the
    // string would stay "TextChcek". Change a string only together with whatever refers to it.
    types.add<DailyReward>("DailyReward")
        .field("valueFromRemoteConfig", &DailyReward::valueFromRemoteConfig)
        .field("DailyReward_Canves", &DailyReward::DailyReward_Canves)
        .field("DailyReward_Panel", &DailyReward::DailyReward_Panel)
        .field("overScale", &DailyReward::overScale)
        .field("textMaterial", &DailyReward::textMaterial)
        .field("textColor", &DailyReward::textColor)
        .field("imageColor", &DailyReward::imageColor)
        .field("Collect_btn", &DailyReward::Collect_btn)
        .field("Collect_btnObject", &DailyReward::Collect_btnObject)
        .field("Ref_DR", &DailyReward::Ref_DR)
        .field("doubleRewardBtn", &DailyReward::doubleRewardBtn)
        .field("doubleRewardBtnObject", &DailyReward::doubleRewardBtnObject)
        .field("notclickable", &DailyReward::notclickable)
        .field("timerAmount", &DailyReward::timerAmount)
        .field("timerText", &DailyReward::timerText)
        .field("rewardMultiplayer", &DailyReward::rewardMultiplayer)
        .op("ClaimReward", &DailyReward::ClaimReward)
        .op("DoubleReward", &DailyReward::DoubleReward)
        .op("AfterRewardedAd", &DailyReward::AfterRewardedAd)
        .op("HidePanel", &DailyReward::HidePanel)
        .op("ClosePanel", &DailyReward::ClosePanel)
        .op("GiveReward", &DailyReward::GiveReward)
        .op("DoubleClaimReward", &DailyReward::DoubleClaimReward)
        .op("ResetData", &DailyReward::ResetData)
        .op("CalculateRewardsForWeek", &DailyReward::CalculateRewardsForWeek)
        .op("PrintRewards", &DailyReward::PrintRewards)
        .op("TextChcek", &DailyReward::TextChcek)
        .op("RewardValueChcek", &DailyReward::RewardValueChcek)
        .op("SetupStatus", &DailyReward::SetupStatus)
        .op("DRTime", &DailyReward::DRTime)
        .op("RewardClaimed", &DailyReward::RewardClaimed)
        .op("Day7Reset", &DailyReward::Day7Reset);
}

}  // namespace mindbend
