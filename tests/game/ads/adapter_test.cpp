// AdNetwork_Controller over the simulated SDK: unit ids in test mode, the loading log lines, the
// interstitial watchdog, a second show while one is on screen, and the rewarded ad kept alive while the
// next one loads.
#include <gmock/gmock.h>

#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using sim_ads::ad_format;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AdsAdapter : public ads_fixture {
protected:
    // Lists the unit ids in the order they were requested, repeats included, so ElementsAre also
    // catches a surplus or misplaced load.
    std::vector<std::string> units_of(ad_format f) {
        std::vector<std::string> out;
        for (auto& l : sdk().loads())
            if (l.format == f) out.push_back(l.unit_id);
        return out;
    }
};

TEST_F(AdsAdapter, TestModeUsesTheSdkTestUnitsExceptForTheStaticInterstitial) {
    // Each pass calls setup again. The exact lists of the second pass hold only if setup starts
    // with an empty load record.
    for (bool test_mode : {true, false}) {
        SCOPED_TRACE(test_mode ? "test mode" : "release units");
        setup_options o;
        o.test_mode = test_mode;
        setup(o);
        run_until_loaded();
        if (test_mode) {
            EXPECT_THAT(units_of(ad_format::banner), ElementsAre(sim_ads::test_banner_unit));
            // The static interstitial keeps its own unit id in both modes and is requested before
            // the regular one.
            EXPECT_THAT(units_of(ad_format::interstitial),
                        ElementsAre("game-static-interstitial", sim_ads::test_interstitial_unit));
            EXPECT_THAT(units_of(ad_format::rewarded), ElementsAre(sim_ads::test_rewarded_unit));
        } else {
            EXPECT_THAT(units_of(ad_format::banner), ElementsAre("game-banner"));
            EXPECT_THAT(units_of(ad_format::interstitial),
                        ElementsAre("game-static-interstitial", "game-interstitial"));
            EXPECT_THAT(units_of(ad_format::rewarded), ElementsAre("game-rewarded"));
        }
    }
}

TEST_F(AdsAdapter, InterstitialRequestsCarryTheSampleKeyword) {
    setup();
    run_until_loaded();
    for (auto& l : sdk().loads()) {
        // Static and regular interstitials share this format, so both must carry the keyword,
        // while banner and rewarded requests must carry none.
        if (l.format == ad_format::interstitial)
            EXPECT_THAT(l.keywords, ElementsAre(sim_ads::sample_keyword));
        else
            EXPECT_TRUE(l.keywords.empty()) << sim_ads::format_name(l.format);
    }
}

TEST_F(AdsAdapter, LoadOutcomesAreLogged) {
    struct log_case {
        const char* name;
        std::function<void(setup_options&)> configure;
        // Each entry is looked up on its own, so the order of the lines is not checked.
        std::vector<std::string> lines;
    };
    const std::vector<log_case> cases{
        {"everything fills",
         [](setup_options&) {},
         {"Ad network is ready", "Loading the interstitial ad.",
          "Interstitial ad loaded with response : {response_id", "Loading rewarded ad.",
          "Rewarded ad loaded with response : "}},
        {"nothing fills",
         [](setup_options& o) {
             o.sdk.interstitial.fill = 0;
             o.sdk.rewarded.fill = 0;
         },
         {"error: interstitial ad failed to load an ad with error : No fill.",
          "error: Rewarded ad failed to load an ad with error : No fill."}},
        {"an empty unit id",
         [](setup_options& o) { o.test_mode = false; },
         {"error: interstitial ad failed to load an ad with error : Invalid request"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setup_options o;
        c.configure(o);
        setup(o);
        // Only the empty-id case turns test mode off, because in test mode the SDK's test unit
        // would be used instead of this id. Clearing has to come after setup and before the loads
        // run.
        if (!o.test_mode) net->interstitialAdId.clear();
        // Drops what setup logged, so that the expected lines can only come from the loading that
        // follows.
        log.clear();
        run_until_loaded();
        for (auto& line : c.lines) EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(AdsAdapter, AnInterstitialThatNeverOpensIsDiscardedAfterThreeSeconds) {
    setup_options o;
    o.sdk.interstitial.opens = false;
    setup(o);
    run_until_loaded();
    bool ran = false;
    ads->ShowAdBreak(Ads_Manager::InterstitialIndex, [&] { ran = true; });
    // The break does not show the ad at once. By 1.05 s it must have done so, which is what arms
    // the watchdog.
    run(1.05);
    ASSERT_NE(net->interWatchdog, 0u);
    // This copy keeps the ad object reachable after the controller has dropped it, so that
    // destroyed() can still be asked below.
    auto hung = net->interstitialAd;
    int loads = loads_of(ad_format::interstitial);
    // The two runs bracket the timeout: nothing has happened 3.95 s into the break, and the
    // callback has run by 4.15 s. A three-second watchdog that was already armed at 1.05 s must
    // therefore have started no earlier than 0.95 s.
    run(2.9);
    EXPECT_FALSE(ran);
    run(0.2);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(hung->destroyed());
    EXPECT_EQ(net->interWatchdog, 0u);
    // Discarding the hung ad also requests one replacement, and no more than one.
    EXPECT_EQ(loads_of(ad_format::interstitial), loads + 1);
    EXPECT_FALSE(backdrop->active_self()) << "the watchdog also takes the backdrop down";
}

TEST_F(AdsAdapter, OpenedStopsTheWatchdog) {
    setup();
    run_until_loaded();
    net->ShowInterstitialAd();
    // A nonzero handle means that the timer is pending; it goes back to 0 once the ad reports that
    // it opened.
    EXPECT_NE(net->interWatchdog, 0u);
    run(0.1);
    EXPECT_TRUE(logged("Interstitial ad full screen content opened."));
    EXPECT_EQ(net->interWatchdog, 0u);
    // Four seconds is longer than the timeout, so a watchdog that was still running would have
    // discarded the ad by now.
    run(4);
    EXPECT_NE(sdk().showing(), nullptr) << "an ad on screen is left to the player";
    sdk().press_close();
    run(0.1);
    EXPECT_TRUE(logged("Interstitial ad full screen content closed."));
}

TEST_F(AdsAdapter, ASecondInterstitialShowWhileOneIsUpKeepsTheAdAndTheHandOff) {
    setup();
    run_until_loaded();
    int runs = 0;
    ads->onAdSuccess = [&] { ++runs; };  // as a break would leave it
    net->ShowInterstitialAd();
    auto first = net->interstitialAd;
    // Finding the same handle after the second show proves that the timer was neither restarted
    // nor replaced.
    auto watchdog = net->interWatchdog;
    net->ShowInterstitialAd();  // the same frame, before the SDK reports anything
    EXPECT_EQ(net->interWatchdog, watchdog);
    EXPECT_EQ(runs, 0);
    run(0.5);
    net->ShowInterstitialAd();  // and again while it is on screen
    EXPECT_EQ(sdk().showing(), first.get());
    EXPECT_FALSE(first->destroyed());
    EXPECT_FALSE(logged("failed to open"));
    run(2);
    ASSERT_TRUE(sdk().press_close());
    run(0.1);
    // The two extra shows must neither use up the callback early nor make it run again, so closing
    // the ad gives exactly one call.
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsAdapter, AShowWhileAStaticInterstitialHangsHandsOffOnceAtItsWatchdog) {
    setup_options o;
    o.sdk.interstitial.opens = false;
    setup(o);
    run_until_loaded();
    int runs = 0;
    ads->onAdSuccess = [&] { ++runs; };
    // The static ad's watchdog starts at 0 s and the second show comes at 1 s. The check at 3.1 s
    // falls just after the first timeout, while a timer started by the second show would end at
    // about 4 s. The last run goes on to 8.1 s, so a second hand-off would be counted.
    net->ShowStaticInterstitialAd();  // hangs: its watchdog runs
    run(1);
    net->ShowInterstitialAd();
    EXPECT_EQ(runs, 0) << "the outcome of the ad being shown hands off";
    run(2.1);
    EXPECT_EQ(runs, 1);
    run(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsAdapter, TheRewardedAdOnScreenLivesWhileTheNextOneLoads) {
    setup();
    run_until_loaded();
    bool paid = false;
    ads->ShowAdBreak(Ads_Manager::RewardedIndex, [&] { paid = true; });
    run(1.05);
    // The ad on screen is held apart from the rewardedAd slot, so filling the slot again cannot
    // destroy the ad being watched.
    auto shown = net->shown_rewarded();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sdk().showing(), shown.get());
    EXPECT_EQ(net->rewardedAd, nullptr) << "the slot is loading the next one";
    // Half a second is enough for the next load to finish while the first ad is still showing.
    run(0.5);
    ASSERT_NE(net->rewardedAd, nullptr);
    EXPECT_NE(net->rewardedAd, shown);
    EXPECT_TRUE(net->Is_Rew_Avail());
    EXPECT_FALSE(shown->destroyed());
    EXPECT_FALSE(logged("Destroying rewarded ad."));
    // Nothing presses close here: within these five seconds the simulated ad both pays out and
    // ends by itself.
    run(5);
    EXPECT_TRUE(paid) << "the earned event of the shown ad arrived";
    EXPECT_TRUE(logged("reward counter0"));
    EXPECT_EQ(net->shown_rewarded(), nullptr);
    EXPECT_TRUE(net->Is_Rew_Avail()) << "the preloaded ad is kept, not reloaded at close";
}

TEST_F(AdsAdapter, RewardedShowWithAnEmptySlotDoesNothing) {
    setup_options o;
    o.sdk.rewarded.fill = 0;
    setup(o);
    run_until_loaded();
    // Counted after the failed load, so an equal count later shows that the refused show did not
    // request another ad.
    int loads = loads_of(ad_format::rewarded);
    EXPECT_FALSE(net->ShowRewardedAd());
    run(1);
    EXPECT_EQ(loads_of(ad_format::rewarded), loads);
    EXPECT_FALSE(backdrop->active_self());
}

TEST_F(AdsAdapter, ClosingARewardedAdReShowsABottomBanner) {
    setup();
    run_until_loaded();
    ads->currentBan_pos = sim_ads::ad_position::bottom;
    ads->Show_BottomBanner();
    ads->ShowAdBreak(Ads_Manager::RewardedIndex);
    run(1.05);
    // The banner has to be gone while the rewarded ad is up; otherwise the one counted at the end
    // could be the original that was never hidden, and not a banner shown again at close.
    EXPECT_TRUE(sdk().visible_banners().empty());
    run(6);
    EXPECT_TRUE(logged("banner called rew"));
    EXPECT_EQ(sdk().visible_banners().size(), 1u);
    EXPECT_TRUE(ad_space->active_self());
}

}  // namespace
}  // namespace ads_test
