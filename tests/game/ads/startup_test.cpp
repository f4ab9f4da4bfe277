// Start-up of the facade: one manager for the whole run, the level-failed ad counter restarting with
// every launch, and the SDK started once.
#include <gmock/gmock.h>

#include <algorithm>

#include "src/core/save/pref_keys.h"
#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

// Starts the ads manager under two conditions: a second copy appearing beside the first, and a new
// launch over stored preferences. The first manager stays reachable through Ads_Manager::instance,
// and the copy is judged by what it leaves behind: objects, loads and log lines.
class AdsStartup : public ads_fixture {};

TEST_F(AdsStartup, ASecondManagerRemovesItselfAndTheFirstStaysInCharge) {
    setup_options o;
    o.scenes = {"Scenes/First", "Scenes/Second"};
    setup(o);
    run_until_loaded();
    rt().load_scene(1);
    run(0.1);
    ASSERT_EQ(Ads_Manager::instance.get(), ads) << "the manager survives the scene change";

    // The splash loaded again would bring a second copy.
    engine::object* copy = rt().create_object("Ads_Manager");
    auto* second = copy->add_component<Ads_Manager>();
    auto* second_net = copy->add_component<AdNetwork_Controller>();
    // The copy gets a network controller of its own, so it has what it needs to ask for loads and
    // the unchanged count below means something.
    second->adNetwork_ct = second_net;
    int loads = static_cast<int>(sdk().loads().size());
    run(1);
    EXPECT_EQ(Ads_Manager::instance.get(), ads);
    int managers = 0;
    for (auto& root : rt().roots()) managers += root->name == "Ads_Manager";
    EXPECT_EQ(managers, 1) << "the copy is gone";
    EXPECT_EQ(static_cast<int>(sdk().loads().size()), loads) << "the copy started nothing";
    EXPECT_EQ(std::count(log.begin(), log.end(), "info: Initializing"), 1)
        << "only the first manager started";
}

TEST_F(AdsStartup, TheLevelFailedAdCounterRestartsWithEveryLaunch) {
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "counter stored" : "no counter yet");
        start_runtime();
        if (stored)
            rt().prefs().set_int(mindbend::pref::lvl_failed_AdCounter, 7);
        else
            rt().prefs().delete_key(mindbend::pref::lvl_failed_AdCounter);
        rt().create_object("Ads_Manager")->add_component<Ads_Manager>();
        EXPECT_EQ(rt().prefs().has_key(mindbend::pref::lvl_failed_AdCounter), stored);
        // The default of -1 tells an absent key from a stored 0: a stored 7 becomes 0 when the
        // component is added, before any frame runs, and a missing key is not created.
        EXPECT_EQ(rt().prefs().get_int(mindbend::pref::lvl_failed_AdCounter, -1), stored ? 0 : -1);
    }
}

}  // namespace
}  // namespace ads_test
