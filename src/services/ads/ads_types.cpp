/*
 * Publishes the two ad components to the engine's type registry, so that their listed fields and
 * operations can be reached by string name. Each entry ties a string to a member pointer, or to a
 * small lambda where the member's signature needs adapting. The enum name table gives the ad
 * positions their text form. The names are in a registry only after register_ads_types has been
 * called with it.
 */
#include "src/services/ads/ads_types.h"

#include "src/services/ads/AdNetwork_Controller.h"
#include "src/services/ads/Ads_Manager.h"

template <>
struct engine::enum_names<sim_ads::ad_position> {
    // The names carry no values, so position in the list is the only link to an enumerator: a
    // position added or reordered in the enum needs the same change here. The array's size, 7, is
    // deduced from the list.
    static constexpr std::array names{"top",         "bottom",       "top_left", "top_right",
                                      "bottom_left", "bottom_right", "center"};
};

namespace mindbend {

// Renaming a C++ member does not change its string, so the two can be changed separately. The
// adapter's loaded ads, init flag and watchdog id are not registered: they are run-time state, not
// settings.
void register_ads_types(engine::registry& types) {
    types.add<AdNetwork_Controller>("AdNetwork_Controller")
        .field("testMode", &AdNetwork_Controller::testMode)
        .field("bannerAdId", &AdNetwork_Controller::bannerAdId)
        .field("interstitialAdId", &AdNetwork_Controller::interstitialAdId)
        .field("rewardedAdId", &AdNetwork_Controller::rewardedAdId)
        .field("StaticinterstitialAdId", &AdNetwork_Controller::StaticinterstitialAdId)
        .field("bannerPos", &AdNetwork_Controller::bannerPos)
        .field("NoInitializationBelow", &AdNetwork_Controller::NoInitializationBelow)
        .field("NoBannerBelow", &AdNetwork_Controller::NoBannerBelow)
        .field("NoInterstitialBelow", &AdNetwork_Controller::NoInterstitialBelow)
        .field("NoRewardedBelow", &AdNetwork_Controller::NoRewardedBelow)
        .field("NoStaticInterstitialBelow", &AdNetwork_Controller::NoStaticInterstitialBelow)
        .op("InitializeAdNetwork", &AdNetwork_Controller::InitializeAdNetwork)
        .op("RequestBannerAd", &AdNetwork_Controller::RequestBannerAd)
        .op("RequestInterstitialAd", &AdNetwork_Controller::RequestInterstitialAd)
        .op("RequestStaticInterstitialAd", &AdNetwork_Controller::RequestStaticInterstitialAd)
        .op("RequestRewardedAd", &AdNetwork_Controller::RequestRewardedAd)
        .op("ShowBanner", &AdNetwork_Controller::ShowBanner)
        .op("HideBanner", &AdNetwork_Controller::HideBanner)
        .op("ShowInterstitialAd", &AdNetwork_Controller::ShowInterstitialAd)
        .op("ShowStaticInterstitialAd", &AdNetwork_Controller::ShowStaticInterstitialAd)
        .op("ShowRewardedAd", &AdNetwork_Controller::ShowRewardedAd)
        .op("HideBackBG", &AdNetwork_Controller::HideBackBG);

    // ShowAdBreak goes through a lambda because it also takes a callback, and a member pointer
    // does not carry default arguments; a break started this way brings no callback of its own.
    // Keep the strings "HideAdBreak" and "UpdateTxt" in step with Ads_Manager.cpp, where
    // ShowAdBreak passes the same names to its timers.
    types.add<Ads_Manager>("Ads_Manager")
        .field("adNetwork_ct", &Ads_Manager::adNetwork_ct)
        .field("NoInitializationBelow", &Ads_Manager::NoInitializationBelow)
        .field("Canvas_TransparencyRemoval", &Ads_Manager::Canvas_TransparencyRemoval)
        .field("ad_Break", &Ads_Manager::ad_Break)
        .field("ad_Space", &Ads_Manager::ad_Space)
        .field("counter_Txt", &Ads_Manager::counter_Txt)
        .field("currentBan_pos", &Ads_Manager::currentBan_pos)
        .field("memoryThreshHold", &Ads_Manager::memoryThreshHold)
        .field("count", &Ads_Manager::count)
        .op("ShowAdBreak", engine::arg_kind::integer,
            [](Ads_Manager& m, const engine::op_arg& a) { m.ShowAdBreak(a.i); })
        .op("Show_BottomBanner", &Ads_Manager::Show_BottomBanner)
        .op("Show_TopBanner", &Ads_Manager::Show_TopBanner)
        .op("Hide_Banner", &Ads_Manager::Hide_Banner)
        .op("Show_Interstitial", &Ads_Manager::Show_Interstitial)
        .op("Show_Rewarded", &Ads_Manager::Show_Rewarded)
        .op("GiveReward", &Ads_Manager::GiveReward)
        .op("CalRewardValue", &Ads_Manager::CalRewardValue)
        .op("InitilizeAllAds", &Ads_Manager::InitilizeAllAds)
        .op("_ShowAndroidToastMessage", &Ads_Manager::_ShowAndroidToastMessage)
        .op("HideAdBreak", &Ads_Manager::HideAdBreak)
        .op("UpdateTxt", &Ads_Manager::UpdateTxt);
}

}  // namespace mindbend
