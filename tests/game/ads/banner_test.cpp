// The banner: its placeholder rules, the splash rule, and an SDK start that waits for the device to come
// online and the next show.
#include <gmock/gmock.h>

#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using sim_ads::ad_format;

class AdsBanner : public ads_fixture {};

TEST_F(AdsBanner, ABannerThatLoadsOnTheSplashStaysHidden) {
    setup_options o;
    o.scenes = {"Scenes/Splash", "Scenes/Menu"};
    setup(o);
    run_until_loaded();
    ASSERT_NE(net->bannerAd, nullptr);
    // Loaded but not visible: this tells a banner held back by the splash rule from one that never
    // arrived.
    EXPECT_TRUE(net->bannerAd->loaded());
    EXPECT_FALSE(ads->bannerAdshowing);
    EXPECT_TRUE(sdk().visible_banners().empty());

    rt().load_scene(1);
    run(0.1);
    EXPECT_TRUE(sdk().visible_banners().empty()) << "nothing shows it until the menu asks";
    ads->Show_BottomBanner();
    EXPECT_TRUE(ads->bannerAdshowing);
    ASSERT_EQ(sdk().visible_banners().size(), 1u);
    EXPECT_EQ(sdk().visible_banners()[0]->position(), sim_ads::ad_position::bottom);
}

TEST_F(AdsBanner, ABannerThatLoadsElsewhereAppears) {
    setup_options o;
    o.scenes = {"Scenes/Splash", "Scenes/Menu"};
    setup(o);
    // The change is asked for before the first frame, so the banner finishes loading in scene 1
    // and not on the splash.
    rt().load_scene(1);
    run_until_loaded();
    EXPECT_EQ(sdk().visible_banners().size(), 1u);
}

TEST_F(AdsBanner, PlaceholderFollowsTheLaunchCountAndTheTutorialFlag) {
    struct placeholder_case {
        int session_count;
        bool tutorial_started;
        bool shown;
    };
    // The placeholder stays hidden in one case only, the first launch before the tutorial has
    // started; either a later launch or the tutorial flag is enough to show it.
    const std::vector<placeholder_case> cases{
        {1, false, false}, {1, true, true}, {2, false, true}, {5, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("launch " + std::to_string(c.session_count) + (c.tutorial_started ? ", tutorial" : ""));
        // Set-up runs again for each row and replaces ads, ad_space and the rest, so
        // General_Manager has to be created after it.
        setup();
        auto* gm = rt().create_object("General_Manager")->add_component<General_Manager>();
        run_until_loaded();
        // Both inputs are set after the loading frames and right before the show, so the result
        // rests on what Show_BottomBanner finds at that moment.
        rt().prefs().set_int(mindbend::pref::SessionCount, c.session_count);
        gm->isTut = c.tutorial_started;
        ads->Show_BottomBanner();
        EXPECT_EQ(ad_space->active_self(), c.shown);
        EXPECT_EQ(sdk().visible_banners().size(), 1u) << "the banner itself shows either way";
        ads->Hide_Banner();
        EXPECT_FALSE(ad_space->active_self());
        EXPECT_TRUE(sdk().visible_banners().empty());
        EXPECT_TRUE(ads->bannerAdshowing) << "hiding keeps the flag, so the banner returns after an ad";
        ads->Show_TopBanner();
        // The top banner does not follow the table: its placeholder shows in every row, the first
        // launch without the tutorial included.
        EXPECT_TRUE(ad_space->active_self());
    }
}

TEST_F(AdsBanner, WithoutAnAdapterBannerOperationsDoNothing) {
    setup_options o;
    o.adapter = false;
    setup(o);
    run(1);
    ads->Show_BottomBanner();
    ads->Show_TopBanner();
    EXPECT_FALSE(ad_space->active_self());
    EXPECT_TRUE(sdk().visible_banners().empty());
}

TEST_F(AdsBanner, OfflineStartInitialisesAtTheFirstShowAfterComingOnline) {
    struct show_case {
        const char* name;
        std::function<void()> show;
    };
    const std::vector<show_case> cases{
        {"banner", [this] { ads->Show_BottomBanner(); }},
        {"interstitial break",
         [this] {
             ads->ShowAdBreak(Ads_Manager::InterstitialIndex);
             // The break reaches the adapter only after its one-second overlay, so this show has
             // to run just past it before the caller checks the SDK state.
             run(1.01);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setup_options o;
        o.offline = true;
        setup(o);
        run(2);
        EXPECT_FALSE(ads->internet);
        c.show();
        run(1);
        EXPECT_EQ(sdk().state(), sim_ads::init_state::not_started) << "offline: nothing starts";

        platform().set_reachable(true);
        run(2);
        EXPECT_EQ(sdk().state(), sim_ads::init_state::not_started)
            << "coming online starts nothing by itself";
        c.show();
        // Read straight after the show, within the 0.1 s that initialisation takes, so the state
        // has not yet moved on.
        EXPECT_EQ(sdk().state(), sim_ads::init_state::initializing);
        EXPECT_TRUE(sdk().raises_events_on_main_thread());
        run_until_loaded();
        EXPECT_TRUE(net->adNetworkInitialized);
        EXPECT_EQ(net->bannerPos, sim_ads::ad_position::bottom);
        EXPECT_EQ(loads_of(ad_format::banner), 1);
        // Both kinds of show must give the same counts, so a start caused by an interstitial break
        // asks for no more ads than one caused by a banner.
        EXPECT_EQ(loads_of(ad_format::interstitial), 2);
        EXPECT_EQ(loads_of(ad_format::rewarded), 1);
    }
}

}  // namespace
}  // namespace ads_test
