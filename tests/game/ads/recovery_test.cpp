// How the ads recover from an ad that never came: the banner returns after a break that showed nothing,
// and a rewarded slot whose load failed tries again after a growing pause, so the rewarded offers come
// back once the network fills again.
#include <gtest/gtest.h>

#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using sim_ads::ad_format;

class AdsRecovery : public ads_fixture {};

TEST_F(AdsRecovery, TheBannerComesBackAfterABreakThatShowedNoAd) {
    const struct {
        const char* name;
        int index;
        bool interstitial_fills;
        bool rewarded_fills;
    } cases[] = {
        {"interstitial without a fill", Ads_Manager::InterstitialIndex, false, true},
        {"rewarded without a fill", Ads_Manager::RewardedIndex, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setup_options o;
        o.scenes = {"Scenes/Splash", "Scenes/Menu"};
        if (!c.interstitial_fills) o.sdk.interstitial.fill = 0;
        if (!c.rewarded_fills) o.sdk.rewarded.fill = 0;
        setup(o);
        rt().load_scene(1);
        run_until_loaded();
        ads->Show_BottomBanner();
        ASSERT_EQ(sdk().visible_banners().size(), 1u);
        ads->ShowAdBreak(c.index);
        run(0.5);
        EXPECT_TRUE(sdk().visible_banners().empty()) << "hidden during the break";
        run(1.5);
        EXPECT_EQ(sdk().showing(), nullptr);
        EXPECT_EQ(sdk().visible_banners().size(), 1u) << "back after the break";
    }
}

TEST_F(AdsRecovery, AFailedRewardedLoadIsTriedAgainAfterAGrowingPause) {
    setup_options o;
    o.sdk.rewarded.fill = 0;
    setup(o);
    run_until_loaded();
    const int first = loads_of(ad_format::rewarded);
    ASSERT_GE(first, 1);
    EXPECT_FALSE(net->Is_Rew_Avail());
    // Tries at 5 s, then 10 s after that, then 20 s: each failure doubles the pause.
    const struct {
        double wait;
        int loads_after;
    } steps[] = {{4, first}, {1.5, first + 1}, {9, first + 1}, {1.5, first + 2}, {21, first + 3}};
    for (const auto& s : steps) {
        run(s.wait);
        EXPECT_EQ(loads_of(ad_format::rewarded), s.loads_after)
            << "after " << rt().time().unscaled_time << " s";
    }
    sdk().config().rewarded.fill = 1;
    run(41);
    EXPECT_TRUE(net->Is_Rew_Avail()) << "the offers work again once the network fills";
    int* paid = break_with_counter(Ads_Manager::RewardedIndex);
    ASSERT_TRUE(run_until([&] { return sdk().showing() != nullptr; }, 3));
    EXPECT_EQ(*paid, 0);
}

}  // namespace
}  // namespace ads_test
