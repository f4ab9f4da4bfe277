// The one-slot hand-off of ad breaks: an interstitial break's callback runs once in every outcome, a
// rewarded break's only when its ad pays, and a callback that cannot be paid any more is dropped rather
// than run by a later ad or after a scene change.
#include <gmock/gmock.h>

#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using sim_ads::ad_format;

class AdsHandoff : public ads_fixture {};

// One way for an interstitial break to end. The configure function changes the options before
// set-up, and the two times enclose the moment the callback is due; they are unused when the
// player closes the ad.
struct interstitial_case {
    const char* outcome;
    std::function<void(setup_options&)> configure;
    bool close_by_player;  // the ad comes up and the player closes it
    double runs_after;     // seconds after the break starts by which the callback has run
    double not_before;     // ... and before which it has not
};

TEST_F(AdsHandoff, InterstitialBreakCallbackRunsOnceInEveryOutcome) {
    // The overlay takes the first second, so an outcome known at the hand-off runs the callback at
    // about 1 s, between 0.95 and 1.1. An ad that never opens is given up by the 3 s watchdog,
    // which starts at the hand-off: 1 + 3 = 4 s, hence 3.95 to 4.1.
    const std::vector<interstitial_case> cases{
        {"closed", [](setup_options&) {}, true, 0, 0},
        {"failed to show", [](setup_options& o) { o.sdk.interstitial.fail_to_show = true; }, false, 1.1,
         0.95},
        {"not loaded", [](setup_options& o) { o.sdk.interstitial.fill = 0; }, false, 1.1, 0.95},
        {"SDK not initialised", [](setup_options& o) { o.sdk.init_latency = 1000; }, false, 1.1, 0.95},
        {"offline, never initialised", [](setup_options& o) { o.offline = true; }, false, 1.1, 0.95},
        {"never opened", [](setup_options& o) { o.sdk.interstitial.opens = false; }, false, 4.1, 3.95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        setup_options o;
        c.configure(o);
        setup(o);
        run(1);  // time for the default settings to initialise and load
        int* runs = break_with_counter(Ads_Manager::InterstitialIndex);
        if (c.close_by_player) {
            // The 4 s limit has to cover the overlay as well as the wait until the ad offers its
            // close button.
            ASSERT_TRUE(run_until([&] { return sdk().close_button_visible(); }, 4));
            EXPECT_EQ(*runs, 0) << "ran while the ad was on screen";
            EXPECT_TRUE(backdrop->active_self());
            ASSERT_TRUE(sdk().press_close());
            run(0.1);
        } else {
            run(c.not_before);
            EXPECT_EQ(*runs, 0);
            // Runs only the rest of the window, so the total since the break started is about
            // runs_after.
            run(c.runs_after - c.not_before);
        }
        EXPECT_EQ(*runs, 1);
        // Much longer than the watchdog's 3 s, so a timer that still held the callback would show
        // up as a second run.
        run(8);
        EXPECT_EQ(*runs, 1) << "ran twice";
        EXPECT_FALSE(backdrop->active_self()) << "the full-screen backdrop stayed up";
        EXPECT_EQ(sdk().showing(), nullptr);
        EXPECT_FALSE(ads->callback_pending());
    }
}

TEST_F(AdsHandoff, InterstitialBreakWithoutAnAdStartsANewLoad) {
    setup_options o;
    o.sdk.interstitial.fill = 0;
    setup(o);
    run_until_loaded();
    // Counted after the start-up loads, so the one extra load below belongs to the break alone.
    int before = loads_of(ad_format::interstitial);
    int* runs = break_with_counter(Ads_Manager::InterstitialIndex);
    run(1.1);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(loads_of(ad_format::interstitial), before + 1);
}

TEST_F(AdsHandoff, RewardedBreakPaysOnlyWhenTheRewardIsEarned) {
    setup();
    run_until_loaded();
    int* runs = break_with_counter(Ads_Manager::RewardedIndex);
    // The hand-off comes at about 1 s and the reward about 5 s later. The checks close in on that
    // moment: 1.1 + 4.7 = 5.8 s is still unpaid, and 5.8 + 0.4 = 6.2 s is paid.
    run(1.1);
    ASSERT_NE(sdk().showing(), nullptr);
    EXPECT_EQ(sdk().showing()->format(), ad_format::rewarded);
    run(4.7);
    EXPECT_EQ(*runs, 0) << "paid before the countdown ended";
    run(0.4);
    EXPECT_EQ(*runs, 1);
    run(1);
    EXPECT_EQ(sdk().showing(), nullptr) << "the card closes after paying";
    EXPECT_FALSE(backdrop->active_self());
    EXPECT_EQ(*runs, 1);
}

TEST_F(AdsHandoff, UnpaidRewardedCallbackIsNeverRunByALaterInterstitial) {
    setup();
    run_until_loaded();
    int* runs = break_with_counter(Ads_Manager::RewardedIndex);
    // About one second into the ad, well before the reward is due at about 6 s.
    run(2);
    ASSERT_TRUE(sdk().press_close()) << "the rewarded card can be closed before it pays";
    run(0.5);
    EXPECT_EQ(*runs, 0);
    EXPECT_FALSE(ads->callback_pending());

    // A pause break (no callback of its own), then the launch interstitial shown directly.
    ads->ShowAdBreak(Ads_Manager::InterstitialIndex);
    ASSERT_TRUE(run_until([&] { return sdk().close_button_visible(); }, 4));
    sdk().press_close();
    run(0.5);
    // This path does not go through ShowAdBreak, so no new break replaces the slot first; a
    // callback left over from the rewarded ad would be run when this one closes.
    net->ShowInterstitialAd();
    ASSERT_TRUE(run_until([&] { return sdk().close_button_visible(); }, 4));
    sdk().press_close();
    run(0.5);
    EXPECT_EQ(*runs, 0);
}

TEST_F(AdsHandoff, RewardedBreakThatShowsNoAdDropsItsCallback) {
    const std::vector<std::pair<const char*, std::function<void(setup_options&)>>> cases{
        {"nothing loaded", [](setup_options& o) { o.sdk.rewarded.fill = 0; }},
        {"failed to show", [](setup_options& o) { o.sdk.rewarded.fail_to_show = true; }},
        {"no adapter", [](setup_options& o) { o.adapter = false; }},
    };
    for (const auto& [name, configure] : cases) {
        SCOPED_TRACE(name);
        setup_options o;
        configure(o);
        setup(o);
        run_until_loaded();
        int* runs = break_with_counter(Ads_Manager::RewardedIndex);
        // Half a second past the overlay, so the hand-off has been tried and has failed in every
        // row.
        run(1.5);
        EXPECT_FALSE(ads->callback_pending());
        EXPECT_FALSE(backdrop->active_self());
        // Only the row without an adapter expects the toast; the other two make no claim about it.
        if (!o.adapter) {
            ASSERT_NE(platform().current_toast(), nullptr);
            EXPECT_EQ(platform().current_toast()->text, "AD NOT AVAILABLE!");
        }
        // The next interstitial break hands off; the rewarded callback must not be what it runs.
        ads->ShowAdBreak(Ads_Manager::InterstitialIndex);
        run(1.2);
        // With an adapter an interstitial comes up and is closed here. Without one no close button
        // appears, so the wait ends after 3 s with false and nothing is pressed.
        if (sdk().close_button_visible() || run_until([&] { return sdk().close_button_visible(); }, 3))
            sdk().press_close();
        run(0.5);
        EXPECT_EQ(*runs, 0);
    }
}

TEST_F(AdsHandoff, RewardedBreakWithNothingLoadedAsksForNoNewAd) {
    setup_options o;
    o.sdk.rewarded.fill = 0;
    setup(o);
    run_until_loaded();
    int before = loads_of(ad_format::rewarded);
    break_with_counter(Ads_Manager::RewardedIndex);
    run(2);
    // Unlike an interstitial break, which starts a new load when it has no ad, a rewarded break
    // leaves the count as it was.
    EXPECT_EQ(loads_of(ad_format::rewarded), before);
    EXPECT_EQ(sdk().showing(), nullptr);
}

TEST_F(AdsHandoff, NextBreakDropsAPendingRewardedCallback) {
    setup();
    run_until_loaded();
    int* rewarded = break_with_counter(Ads_Manager::RewardedIndex);
    // No frame runs between the two calls, so the second break takes over while the first is still
    // at the start of its overlay.
    int* interstitial = break_with_counter(Ads_Manager::InterstitialIndex);
    run(1.1);
    ASSERT_NE(sdk().showing(), nullptr);
    EXPECT_EQ(sdk().showing()->format(), ad_format::interstitial)
        << "one break at a time: the later one shows";
    ASSERT_TRUE(run_until([&] { return sdk().close_button_visible(); }, 3));
    sdk().press_close();
    run(0.5);
    EXPECT_EQ(*interstitial, 1);
    EXPECT_EQ(*rewarded, 0);
}

TEST_F(AdsHandoff, AnInterstitialAskedForWhileARewardedAdIsUpNeverPaysTheRewardedCallback) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a pause break (it also drops the rewarded callback)",
         [this] {
             // Long enough for the new break's overlay to end and its hand-off to happen while the
             // rewarded ad is still up: 1.1 + 1.1 = 2.2 s, against a reward due at about 6 s.
             ads->ShowAdBreak(Ads_Manager::InterstitialIndex);
             run(1.1);
         }},
        {"the launch interstitial, shown directly", [this] { net->ShowInterstitialAd(); }},
    };
    for (const auto& [name, interrupt] : cases) {
        SCOPED_TRACE(name);
        setup();
        run_until_loaded();
        int* rewarded = break_with_counter(Ads_Manager::RewardedIndex);
        run(1.1);
        ASSERT_NE(sdk().showing(), nullptr);
        interrupt();
        run(0.1);
        EXPECT_EQ(*rewarded, 0) << "the interstitial hand-off ran the rewarded callback";
        ASSERT_NE(sdk().showing(), nullptr);
        EXPECT_EQ(sdk().showing()->format(), sim_ads::ad_format::rewarded) << "the rewarded ad stays up";
        // Takes even the shorter, direct case to 1.1 + 0.1 + 5.5 = 6.7 s, past the reward at about
        // 6 s and the closing of the card.
        run(5.5);
        EXPECT_EQ(sdk().showing(), nullptr);
        // The label also picks the expectation: a row whose text starts with "the launch" must be
        // paid, any other must not, so rewording a label can change what is checked. The direct
        // show leaves the slot alone, while the pause break has already dropped the callback.
        if (std::string_view(name).starts_with("the launch"))
            EXPECT_EQ(*rewarded, 1) << "watched to the end: paid";
        else
            EXPECT_EQ(*rewarded, 0);
    }
}

TEST_F(AdsHandoff, SceneLoadClearsTheSlot) {
    struct scene_case {
        const char* name;
        int ad_index;
    };
    for (const scene_case& c : {scene_case{"interstitial on screen", Ads_Manager::InterstitialIndex},
                                scene_case{"rewarded on screen", Ads_Manager::RewardedIndex}}) {
        SCOPED_TRACE(c.name);
        setup_options o;
        o.scenes = {"Scenes/First", "Scenes/Second"};
        setup(o);
        run_until_loaded();
        int* runs = break_with_counter(c.ad_index);
        run(1.2);
        ASSERT_NE(sdk().showing(), nullptr);
        // Loaded while the ad is on screen, so the slot must be emptied by the scene change and
        // not by the ad's own end.
        rt().load_scene(1);
        run(0.1);
        EXPECT_FALSE(ads->callback_pending());
        // The interstitial needs the player to close it; the rewarded card goes away by itself
        // once its countdown has ended.
        if (c.ad_index == Ads_Manager::InterstitialIndex) {
            ASSERT_TRUE(run_until([&] { return sdk().close_button_visible(); }, 3));
            sdk().press_close();
        }
        // Leaves time for the rewarded ad to reach its reward, 1.2 + 0.1 + 6 = 7.3 s after the
        // break started, so the zero below also covers an ad watched to its end.
        run(6);
        EXPECT_EQ(*runs, 0) << "a callback of the unloaded scene ran";
        EXPECT_EQ(sdk().showing(), nullptr);
        EXPECT_FALSE(backdrop->active_self()) << "the persistent backdrop stays with the manager";
    }
}

TEST_F(AdsHandoff, SceneLoadDuringTheOverlayDropsTheCallback) {
    setup_options o;
    o.scenes = {"Scenes/First", "Scenes/Second"};
    o.sdk.interstitial.fill = 0;  // the hand-off would come at once after the overlay
    setup(o);
    run_until_loaded();
    int* runs = break_with_counter(Ads_Manager::InterstitialIndex);
    // Halfway through the one-second overlay. The second that follows the scene change ends at 1.5
    // s, past the point where the hand-off would have run the callback.
    run(0.5);
    rt().load_scene(1);
    run(1);
    EXPECT_EQ(*runs, 0);
}

TEST_F(AdsHandoff, TwoInterstitialBreaksInOneFrameShowOneAdAndRunOnce) {
    setup();
    run_until_loaded();
    // Both callbacks add to the same number, so a final 1 means that just one of the two breaks
    // handed off.
    int runs = 0;
    ads->ShowAdBreak(Ads_Manager::InterstitialIndex, [&] { ++runs; });
    ads->ShowAdBreak(Ads_Manager::InterstitialIndex, [&] { ++runs; });
    run(1.1);
    // Kept as a pointer so the later check can tell this very ad from another one of the same
    // format.
    const sim_ads::full_screen_ad* shown = sdk().showing();
    ASSERT_NE(shown, nullptr);
    // Ends at 1.1 + 3.5 = 4.6 s, while a watchdog started at the hand-off would run out at about 4
    // s.
    run(3.5);  // past the watchdog's 3 s
    EXPECT_EQ(sdk().showing(), shown) << "the ad on screen was replaced or discarded";
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(sdk().press_close());
    run(0.5);
    EXPECT_EQ(runs, 1);
    run(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsHandoff, WithoutAnAdapterBreaksToastAndInterstitialCallbacksStillRun) {
    setup_options o;
    o.adapter = false;
    setup(o);
    run(0.5);
    int* interstitial = break_with_counter(Ads_Manager::InterstitialIndex);
    run(1.1);
    EXPECT_EQ(*interstitial, 1);
    ASSERT_NE(platform().current_toast(), nullptr);
    EXPECT_EQ(platform().current_toast()->text, "AD NOT AVAILABLE!");
    EXPECT_EQ(sim_ads::sdk::of(rt()).state(), sim_ads::init_state::not_started) << "no adapter, no SDK start";
}

TEST_F(AdsHandoff, TheOverlayShowsForOneSecondWithTheBannerHidden) {
    setup();
    run_until_loaded();
    ads->Show_BottomBanner();
    ASSERT_TRUE(ad_space->active_self());
    ads->ShowAdBreak(Ads_Manager::InterstitialIndex);
    EXPECT_TRUE(ad_break->active_self());
    EXPECT_FALSE(ad_space->active_self());
    EXPECT_TRUE(sdk().visible_banners().empty());
    EXPECT_EQ(ads->count, 1);
    // 0.9 s is just inside the overlay's second, and the 0.2 s below ends just outside it, so the
    // two checks enclose the moment of the hand-off.
    run(0.9);
    EXPECT_TRUE(ad_break->active_self());
    EXPECT_EQ(sdk().showing(), nullptr);
    run(0.2);
    EXPECT_FALSE(ad_break->active_self());
    EXPECT_TRUE(backdrop->active_self()) << "an ad was ready, so the backdrop covers the game";
    EXPECT_NE(sdk().showing(), nullptr);
    EXPECT_FALSE(ads->is_invoking("UpdateTxt"));
    EXPECT_EQ(counter->text, "1") << "the countdown schedule is cancelled before it first runs";

    // The banner comes back when the ad closes.
    ASSERT_TRUE(run_until([&] { return sdk().close_button_visible(); }, 3));
    sdk().press_close();
    run(0.2);
    // The flag has stayed set through the break although the banner was hidden; it records that
    // the banner is wanted and so lets it return.
    EXPECT_TRUE(ads->bannerAdshowing);
    EXPECT_TRUE(ad_space->active_self());
    EXPECT_EQ(sdk().visible_banners().size(), 1u);
}

}  // namespace
}  // namespace ads_test
