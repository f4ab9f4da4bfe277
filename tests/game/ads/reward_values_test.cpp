// The free-coin reward cycle: three values from the remote base reward and the highest unlocked level,
// paid in turn as requests count up, with the counter reset by the earned reward after the third.
#include <gmock/gmock.h>

#include "src/core/save/General_Manager.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "tests/game/ads/ads_fixture.h"

namespace ads_test {
namespace {

using ::testing::ElementsAreArray;

class AdsRewardValues : public ads_fixture {
protected:
    // Progress and remote values with t = base + 2 * unlocked - 2.
    void with_progress(int base_reward, int unlocked) {
        auto* am = rt().create_object("Analytics_Manager")->add_component<Analytics_Manager>();
        auto* gm = rt().create_object("General_Manager")->add_component<General_Manager>();
        run(0.2);
        am->maineReward_RC_Fetch = base_reward;
        gm->SaveData.totalUnlockLevel = unlocked;
    }
};

TEST_F(AdsRewardValues, ThirdsOfTheCycleTotal) {
    struct values_case {
        int base, unlocked;
        int total;
        std::vector<int> values;
    };
    const std::vector<values_case> cases{
        {15, 10, 33, {11, 22, 33}},
        {12, 5, 20, {6, 12, 18}},  // t not divisible by 3: the last value stays below t
        {15, 1, 15, {5, 10, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("t = " + std::to_string(c.total));
        setup();
        with_progress(c.base, c.unlocked);
        EXPECT_EQ(ads->CalReward(), c.total);
        ads->CalRewardValue();
        EXPECT_THAT(ads->rewardvalue, ElementsAreArray(c.values));
        EXPECT_TRUE(logged("totalReward" + std::to_string(c.total)));
        EXPECT_TRUE(logged("GEt VAlue" + std::to_string(c.values[2])));
    }
}

TEST_F(AdsRewardValues, BuiltOnTheManagersFirstFrameWithTheDefaultBase) {
    setup();
    run(0.1);
    EXPECT_THAT(ads->rewardvalue, ElementsAreArray({4, 8, 12})) << "base 15, nothing unlocked: t = 13";
    EXPECT_TRUE(logged("Initializing"));
}

TEST_F(AdsRewardValues, TheValuePaidFollowsTheRequestCounterAndNeverLeavesTheList) {
    setup();
    ads->rewardvalue = {11, 22, 33};
    const std::vector<std::pair<int, int>> cases{{1, 11}, {2, 22}, {3, 33}, {4, 11},
                                                 {5, 22}, {6, 33}, {7, 11}};
    for (auto [counter, paid] : cases) {
        ads->RewardeAdCounter = counter;
        EXPECT_EQ(ads->free_coin_value(), paid) << "counter " << counter;
    }
    ads->rewardvalue.clear();
    EXPECT_EQ(ads->free_coin_value(), 0);
}

TEST_F(AdsRewardValues, ThreePaidWatchesPayAThirdTwoThirdsAndAllThenTheCycleRestarts) {
    setup();
    run_until_loaded();
    ads->rewardvalue = {11, 22, 33};
    std::vector<int> paid;
    for (int watch = 0; watch < 4; ++watch) {
        ++ads->RewardeAdCounter;  // the request counts before its break starts
        ads->ShowAdBreak(Ads_Manager::RewardedIndex, [&] { paid.push_back(ads->free_coin_value()); });
        ASSERT_TRUE(run_until([&] { return sdk().showing() == nullptr && !ads->callback_pending(); }, 10));
        run(0.5);  // the next rewarded ad has loaded
    }
    EXPECT_THAT(paid, ElementsAreArray({11, 22, 33, 11}));
    EXPECT_EQ(ads->RewardeAdCounter, 1);
}

TEST_F(AdsRewardValues, UnpaidRequestsPastThreeResetAtTheNextPayment) {
    setup();
    run_until_loaded();
    ads->rewardvalue = {11, 22, 33};
    ads->RewardeAdCounter = 4;  // requests that went unpaid
    std::vector<int> paid;
    ads->ShowAdBreak(Ads_Manager::RewardedIndex, [&] { paid.push_back(ads->free_coin_value()); });
    run(7);
    EXPECT_THAT(paid, ElementsAreArray({11}));
    EXPECT_EQ(ads->RewardeAdCounter, 0);
}

}  // namespace
}  // namespace ads_test
