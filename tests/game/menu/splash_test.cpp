// The splash: the launch-ad rule by the remote value and the launch count, and the launch itself — bar,
// events, when the main menu loads and whether the launch interstitial covers it.
#include "src/services/splash/Splash.h"

#include <gmock/gmock.h>

#include "src/services/analytics/Analytics_Manager.h"
#include "src/services/splash/launch_rule.h"
#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

// Checks the launch decision on two levels. A table first feeds plan_launch with rules and launch
// counts and compares the ad flag and the wait it returns. The fixture then starts the whole game,
// lets game time run until scene 1 is active and asks the ad SDK whether an interstitial is on
// screen at that moment. The launch count lasts in the preferences from one launch to the next, so
// a case that needs a first launch has to remove that file beforehand.
struct rule_case {
    int rule, launches;
    bool ad;
};

TEST(LaunchRule, AdByTheRemoteRuleAndTheLaunchCount) {
    // Rule 1 shows the ad from launch 1 on and rule 2 from launch 2 on; a count of 0 gives none,
    // nor do the other rules tried here.
    const std::vector<rule_case> cases{
        {0, 1, false}, {0, 9, false}, {1, 1, true},  {1, 4, true},   {2, 1, false},   {2, 2, true},
        {2, 30, true}, {1, 0, false}, {3, 2, false}, {-1, 2, false}, {100, 5, false},
    };
    for (const auto& c : cases) {
        const mindbend::launch_plan p = mindbend::plan_launch(c.rule, c.launches);
        EXPECT_EQ(p.show_ad, c.ad) << "rule " << c.rule << ", launch " << c.launches;
        EXPECT_EQ(p.wait_seconds, c.ad ? 4.0 : 1.0) << "rule " << c.rule << ", launch " << c.launches;
    }
}

class SplashLaunch : public menu_fixture {
protected:
    // Runs the splash until the main menu is loaded; the game time at which it loaded.
    double time_to_menu() {
        const double start = rt().time().time;
        // EXPECT is used because the ASSERT macros do not compile in a function that returns a
        // value; after a timeout the caller gets about 15 back and its own time check fails as
        // well.
        EXPECT_TRUE(run_until([&] { return rt().active_scene() == 1; }, 15)) << "the menu never loaded";
        return rt().time().time - start;
    }
    bool interstitial_showing() {
        const sim_ads::full_screen_ad* ad = sdk().showing();
        return ad && ad->format() == sim_ads::ad_format::interstitial;
    }
};

TEST_F(SplashLaunch, WithoutTheLaunchAdTheMenuLoadsAfterAboutSevenSeconds) {
    launch();
    step(1, dt);
    EXPECT_TRUE(Splash::IsGameFirstOpen);
    run(3);
    Splash* splash = rt().find_object_of_type<Splash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->FillBar->fill_amount, 3.0 / 12, 0.02) << "the bar fills over 12 s";
    EXPECT_NEAR(time_to_menu() + 3 + dt, 7.0, 0.05);
    EXPECT_FALSE(interstitial_showing());
    step(1, dt);
    const auto all = events();
    // The second search starts at this hit, so the order of the two events is checked and not just
    // their presence.
    auto loading = std::find(all.begin(), all.end(), "Loading_Game");
    ASSERT_NE(loading, all.end());
    EXPECT_NE(std::find(loading, all.end(), "Main_Menu"), all.end())
        << "\"Main_Menu\" comes after \"Loading_Game\"";
}

struct launch_case {
    const char* name;
    std::string remote;
    double first, second;  // seconds to the menu on the first and second launch
    bool first_ad, second_ad;
};

TEST_F(SplashLaunch, TheLaunchAdFollowsTheRuleOnTheFirstAndSecondLaunch) {
    const std::vector<launch_case> cases{
        {"rule 0", R"({"Ist_session": 0})", 7, 7, false, false},
        {"rule 1", R"({"Ist_session": 1})", 10, 10, true, true},
        {"rule 2", R"({"Ist_session": 2})", 7, 10, false, true},
        {"a value without a rule", R"({"Ist_session": 5})", 7, 7, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would begin at launch 3 instead of launch 1.
        std::filesystem::remove_all(data.path() / "preferences.json");
        launch_options o;
        o.remote_json = c.remote;
        for (int run_no = 1; run_no <= 2; ++run_no) {
            SCOPED_TRACE("launch " + std::to_string(run_no));
            launch(o);
            // The decision falls at 6 s and the planned wait is added: 6 + 1 = 7 without the ad, 6
            // + 4 = 10 with it.
            EXPECT_NEAR(time_to_menu(), run_no == 1 ? c.first : c.second, 0.05);
            EXPECT_EQ(interstitial_showing(), run_no == 1 ? c.first_ad : c.second_ad);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(rt().prefs().get_int("SessionCount"), 2);
    }
}

TEST_F(SplashLaunch, TheRuleAsItStandsAfterSixSecondsDecides) {
    launch();
    run(6.2);
    // Had rule 1 still counted now, the menu would come at 10 s under an ad; 7 s without one shows
    // the plan was already fixed.
    Analytics_Manager::Instance->static_Interstitial_Ad_onSession_RC_Fetch = 1;
    EXPECT_NEAR(time_to_menu() + 6.2, 7, 0.05);
    EXPECT_FALSE(interstitial_showing()) << "a value arriving after the decision changed it";
}

}  // namespace
}  // namespace menu_test
