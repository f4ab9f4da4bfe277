// The hint panel: prices from the level's reward, coin mode and ad mode, the switch to the ad when coins
// run short, the stars and reward handed to the session, and the mended edge cases (no hints, a tap while
// the panel closes, an unaffordable coin button).
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

// The order matters: hint 1 is the first string, and its text also becomes part of the event name
// that the coin test looks for.
const std::vector<std::string> three_hints = {"Count the legs", "Look behind the tree", "Tap the moon"};

class hints : public hud_fixture {
protected:
    // Level 4 pays 21 coins with the default base of 15, so its three hints cost 7, 14 and 21.
    void open_with_coins(int coins, std::vector<std::string> guides = three_hints) {
        // Written before open_level, because the asset copy there skips files that exist; that is
        // how this level 4 takes the place of the game's own.
        write_plain_level(4, guides);
        game_options o;
        // Both ad times are cut down so that a watched ad fits the waits in watch_ad_for: the
        // reveal within 10 s, the closing within the 0.5 s after it.
        o.ads.reward_countdown = 0.5;
        o.ads.earned_close_delay = 0.1;
        o.progress = [coins](SaveData& d) { d.totalCoins = coins; };
        open_level(4, o);
        run(1);  // the ad SDK starts and loads
    }
    void open_panel() {
        tap("Bottom_Canvas/Safe/Hint");
        run(0.6);
    }
    Hints_Manager& hm() { return *Hints_Manager::instance; }
    // n counts from 1, as the object names do, while OnHintButtonClick takes an index from 0: row
    // 1 is index 0.
    std::string row(int n, const char* part) {
        return "Hint_Canvas/Panel/Hints/H" + std::to_string(n) + "/" + part;
    }
    // The path must name an existing object that has a button, since the result of find is used
    // directly; active, by contrast, answers false for an object that is not there.
    bool interactable(const std::string& path) {
        return find(path)->get_component<engine::button>()->interactable;
    }
    std::string text(const std::string& path) { return find(path)->get_component<engine::ui_text>()->text; }
    void watch_ad_for(int n) {
        tap(row(n, "Ad"));
        // A failed ASSERT returns from this helper alone, so the calling test goes on to its own
        // checks.
        ASSERT_TRUE(run_until([&] { return active(row(n, "Shown")); }, 10))
            << "hint " << n << " revealed by the ad";
        run(0.5);  // the test ad closes
    }
    // Stars and reward fall together: each revealed hint takes one star and a third of the 21
    // coins, giving 3/21, 2/14, 1/7 and 0/0.
    void expect_result(int stars, int reward) {
        EXPECT_EQ(gm().Stars, stars);
        EXPECT_EQ(gm().Reward, reward);
    }
};

TEST_F(hints, coin_mode_buys_in_order_and_switches_to_the_ad_when_coins_run_short) {
    open_with_coins(30);
    open_panel();
    EXPECT_EQ(hm().hintPrices, (std::vector<int>{7, 14, 21}));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(active(row(n, "Frame")));
        EXPECT_TRUE(active(row(n, "Coin")));
        EXPECT_FALSE(active(row(n, "Ad")));
        EXPECT_EQ(text(row(n, "Coin/Price/Text")), std::to_string(7 * n));
    }
    EXPECT_TRUE(interactable(row(1, "Coin")));
    // 30 coins would cover hint 2's 14, so it is the order that locks it: hint 1 has to be
    // revealed first.
    EXPECT_FALSE(interactable(row(2, "Coin")));
    expect_result(3, 21);

    tap(row(1, "Coin"));
    // 30 - 7 = 23, checked in memory here and in the file on disk next.
    EXPECT_EQ(save().totalCoins, 23);
    EXPECT_EQ(saved()["totalCoins"], 23) << "a coin hint is a save point";
    EXPECT_EQ(ui().HintCoin_Text->text, "23");
    EXPECT_TRUE(active(row(1, "Shown")));
    EXPECT_EQ(text(row(1, "Shown/Text")), "Count the legs");
    EXPECT_EQ(gm().usedhint, 1);
    expect_result(2, 14);
    EXPECT_TRUE(has_event("GH_Count the legs_Level_4"));
    EXPECT_TRUE(interactable(row(2, "Coin"))) << "the next coin hint becomes available";

    tap(row(2, "Coin"));
    // 23 - 14 = 9, which leaves too little for the last hint and brings up its ad button.
    EXPECT_EQ(save().totalCoins, 9);
    expect_result(1, 7);
    EXPECT_TRUE(active(row(3, "Ad"))) << "9 coins do not reach hint 3's 21";
    EXPECT_FALSE(active(row(3, "Coin")));

    watch_ad_for(3);
    EXPECT_EQ(save().totalCoins, 9) << "an ad hint costs nothing";
    EXPECT_EQ(gm().usedhint, 2) << "ad hints are not counted as bought";
    expect_result(0, 0);
    // An ad hint is reported by its number, a bought one by its guide text.
    EXPECT_TRUE(has_event("GH_3_Rew_Level_4"));
}

TEST_F(hints, coins_equal_to_the_first_price_open_in_ad_mode_and_ads_reveal_every_hint) {
    // Exactly the first price is not enough for coin mode: the player could pay 7, yet all three
    // rows open with ad buttons.
    open_with_coins(7);
    open_panel();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(active(row(n, "Ad")));
        EXPECT_FALSE(active(row(n, "Coin")));
        EXPECT_FALSE(active(row(n, "Frame")));
    }
    EXPECT_TRUE(interactable(row(1, "Ad")));
    EXPECT_FALSE(interactable(row(2, "Ad")));
    EXPECT_FALSE(interactable(row(3, "Ad")));

    const int stars_after[] = {2, 1, 0};
    const int reward_after[] = {14, 7, 0};
    for (int n = 1; n <= 3; ++n) {
        watch_ad_for(n);
        expect_result(stars_after[n - 1], reward_after[n - 1]);
        EXPECT_FALSE(active(row(n, "Ad")));
        // Row 4 does not exist, so the look ahead stops at hint 2.
        if (n < 3) {
            EXPECT_TRUE(interactable(row(n + 1, "Ad"))) << "the next ad hint becomes available";
        }
    }
    EXPECT_EQ(save().totalCoins, 7);
    EXPECT_EQ(gm().usedhint, 0);
}

TEST_F(hints, opening_and_closing_keeps_the_full_result_and_rebuilds_the_same_prices) {
    open_with_coins(30);
    open_panel();
    tap("Hint_Canvas/Panel/Close");
    // Prices and the halt are checked right after the tap's two frames, while the canvas gets
    // another 0.5 s to disappear.
    EXPECT_TRUE(hm().hintPrices.empty());
    EXPECT_FALSE(gm().IsGamePlayHalted);
    run(0.5);
    EXPECT_FALSE(active("Hint_Canvas"));
    expect_result(3, 21);

    open_panel();
    EXPECT_TRUE(active("Hint_Canvas"));
    EXPECT_TRUE(gm().IsGamePlayHalted);
    // Still three prices: had closing left the old ones in place, a second opening could have
    // added to them and given six.
    EXPECT_EQ(hm().hintPrices, (std::vector<int>{7, 14, 21}));
}

TEST_F(hints, a_level_without_hints_shows_no_buttons_and_keeps_three_stars) {
    open_with_coins(30, {});
    open_panel();
    EXPECT_TRUE(active("Hint_Canvas/Panel/NoHints"));
    // Twelve paths in all; active is false both for a hidden object and for one that was not
    // built, so either way of leaving the rows out passes.
    for (int n = 1; n <= 3; ++n)
        for (const char* part : {"Frame", "Coin", "Ad", "Shown"})
            EXPECT_FALSE(active(row(n, part))) << n << part;
    expect_result(3, 21);
    tap("Hint_Canvas/Panel/Close");
    expect_result(3, 21);
}

TEST_F(hints, nothing_is_sold_while_the_panel_closes_or_beyond_the_balance) {
    open_with_coins(30);
    open_panel();
    // Both calls are made directly with no frame between them, so the click arrives while the
    // panel is still closing.
    hm().HidePanel();
    hm().OnHintButtonClick(0);
    EXPECT_EQ(save().totalCoins, 30);
    EXPECT_FALSE(active(row(1, "Shown")));
    run(0.5);

    open_panel();
    // The row was laid out with 30 coins and still shows its coin button; with 3 coins against a
    // price of 7, the click has to check the balance again.
    save().totalCoins = 3;  // spent elsewhere since the buttons were laid out
    hm().OnHintButtonClick(0);
    EXPECT_EQ(save().totalCoins, 3) << "the balance never goes below what the player has";
    EXPECT_FALSE(active(row(1, "Shown")));
    EXPECT_TRUE(active(row(1, "Ad"))) << "the unaffordable hint switches to its ad";
    EXPECT_FALSE(active(row(1, "Coin")));
    // A refused purchase reveals nothing, so it takes no star and no reward either.
    expect_result(3, 21);
}

}  // namespace
}  // namespace hud_test
