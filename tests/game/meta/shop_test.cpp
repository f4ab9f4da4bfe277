// The free-coin shop in both scenes: three watches pay one third, two thirds and all of the free-coin
// total, the counters wrap over the three amounts, and the gameplay shop keeps its own coin counter.
#include <gmock/gmock.h>

#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/session/GameManager.h"
#include "src/meta/shop/ShopManager.h"
#include "tests/game/meta/meta_fixture.h"

namespace meta_test {
namespace {

// Tests the shop from the menu and over a running level. A watch goes from the button through the
// rewarded ad to the payout, and two counters take part: the shop's rewardCount and
// RewardeAdCounter in the ads manager. They can drift apart when watches go unpaid, which is why
// label and payout are checked separately. The GPShow preference marks a shop opened over
// gameplay; it outlives a scene change, so the tests also check that it is cleared.
class CoinShop : public meta_fixture {
protected:
    // Base value 15 and level 10 unlocked: a free-coin total of 33.
    void start(bool offline = false) {
        launch_options o;
        o.offline = offline;
        o.progress = [](SaveData& d) {
            progress_of(10, 20)(d);
            d.totalCoins = 100;
        };
        open_menu(o);
        // Sets the same progress on the live save again, so each test counts from exactly 100
        // coins.
        o.progress(save());
        run(1);  // the rewarded ad loads
    }
    std::string ad_text() {
        return find("Shop_Canvas/Panel/Watch/AdText")->get_component<engine::ui_text>()->text;
    }
    ShopManager& shop() { return *ShopManager::instance; }
    void watch_and_close_popup(bool from_gameplay) {
        tap("Shop_Canvas/Panel/Watch");
        // A failed ASSERT here leaves just this helper; the test goes on and its coin check then
        // fails too.
        ASSERT_TRUE(watch_rewarded_ad());
        run(0.3);
        if (!from_gameplay) menu().HideNotification();
        run(0.4);
    }
};

TEST_F(CoinShop, ThreeWatchesPayOneThirdTwoThirdsAndAll) {
    start();
    menu().GotoShopCanvas();
    run(0.6);
    EXPECT_FALSE(active("Shop_Canvas/TopBar")) << "the menu shows its own coins";
    EXPECT_TRUE(active("Shop_Canvas/Panel/MenuOffer"));
    struct row {
        const char* label_before;
        int coins_after;
    };
    // A third of 33 is 11, so the payments are 11, 22 and 33: 100 + 11 = 111, + 22 = 133, + 33 =
    // 166. The label is read before each watch and must announce what that watch pays.
    for (row r : {row{"X11", 111}, row{"X22", 133}, row{"X33", 166}}) {
        EXPECT_EQ(ad_text(), r.label_before);
        watch_and_close_popup(false);
        EXPECT_EQ(save().totalCoins, r.coins_after) << r.label_before;
    }
    EXPECT_EQ(ad_text(), "X11") << "the label starts the cycle over";
    EXPECT_EQ(count_event("MO_Rew_FreeCoins"), 3);
    tap("Shop_Canvas/Panel/Close");
    run(0.5);
    EXPECT_TRUE(has_event("MO_Back"));
    EXPECT_FALSE(active("Shop_Canvas"));
    EXPECT_EQ(menu().temp.size(), 1u) << "the shop is off the panel stack";
}

TEST_F(CoinShop, UnpaidWatchesWrapOverTheThreeAmounts) {
    start(true);  // offline: every watch goes unpaid
    menu().GotoShopCanvas();
    run(0.6);
    // Four watches over three amounts go once round and one further, so rewardCount ends at 1
    // while the ads manager's counter stays at 4.
    for (int i = 0; i < 4; ++i) {
        tap("Shop_Canvas/Panel/Watch");
        run(1.5);
    }
    EXPECT_EQ(save().totalCoins, 100);
    EXPECT_EQ(shop().rewardCount, 1);
    EXPECT_EQ(Ads_Manager::instance->RewardeAdCounter, 4);
    // The payout counter of 4 wraps to the first amount and pays 11, while the label already names
    // the second one.
    shop().GiveReward();
    EXPECT_EQ(save().totalCoins, 111) << "the payout position wraps too";
    EXPECT_EQ(ad_text(), "X22") << "label and payout may name different amounts";
}

TEST_F(CoinShop, OverALevelItKeepsItsOwnCounterAndHandsPlayBack) {
    start();
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(2, &error)) << error;
    // Both instances belong to the level scene and are used below, so the test waits until they
    // exist.
    ASSERT_TRUE(run_until([&] { return GP_UI_Manager::Instance && GameManager::Instance; }, 3));
    run(1.5);
    GP_UI_Manager::Instance->GotoShopCanvas();
    run(0.6);
    ASSERT_TRUE(active("Shop_Canvas/TopBar"));
    EXPECT_FALSE(active("Shop_Canvas/Panel/MenuOffer"));
    auto* counter = find("Shop_Canvas/TopBar/Coins/Count")->get_component<engine::ui_text>();
    EXPECT_EQ(counter->text, std::to_string(save().totalCoins));
    // Read after the level has loaded, so the check measures the 11 coins of the watch and nothing
    // else that may have changed the balance.
    const int before = save().totalCoins;
    watch_and_close_popup(true);
    EXPECT_EQ(save().totalCoins, before + 11);
    EXPECT_EQ(counter->text, std::to_string(before + 11));
    EXPECT_TRUE(has_event("GP_MO_Rew_FreeCoins"));
    tap("Shop_Canvas/Panel/Close");
    // Closing must release the halted level and take the gameplay mark back; otherwise play would
    // stay frozen and the next shop would count as a gameplay one.
    EXPECT_FALSE(GameManager::Instance->IsGamePlayHalted);
    EXPECT_EQ(rt().prefs().get_int("GPShow"), 0);
    EXPECT_TRUE(has_event("GP_MO_Back"));
    EXPECT_FALSE(has_event("MO_Back"));
}

TEST_F(CoinShop, TheMainMenuStartsWithTheGameplayMarkCleared) {
    start();
    // Imitates a mark left over from a level; if the menu kept it, the shop would show its own
    // coin bar there.
    rt().prefs().set_int("GPShow", 1);
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    step(1, dt);
    EXPECT_EQ(rt().prefs().get_int("GPShow"), 0);
    menu().GotoShopCanvas();
    run(0.6);
    EXPECT_FALSE(active("Shop_Canvas/TopBar"));
}

}  // namespace
}  // namespace meta_test
