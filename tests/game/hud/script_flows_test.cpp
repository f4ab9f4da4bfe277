// Whole attempts played headless through the real app path (--level 1 --script FILE --fixed-dt 0.02),
// each from a fresh data folder, then judged by what the game left on disk: the progress file and the
// analytics events.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "program/options.h"
#include "src/wiring/game_app.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace hud_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The balance of a game that starts without a progress file; tests that pass no coins reckon from
// it.
constexpr int starting_coins = 100;

// The name is given without folder or ending: "solve" becomes flows/solve.script.
fs::path flow(const std::string& name) {
    return test_support::test_data_dir().parent_path() / "game" / "hud" / "flows" / (name + ".script");
}

// No game object is in reach here: run_game returns when the script is over, and the checks read
// what it wrote to the data folder.
class script_flows : public ::testing::Test {
protected:
    // Runs the script on level 1; `coins` replaces the starting balance when set.
    int play(const std::string& name, std::optional<int> coins = std::nullopt) {
        // The file has to exist before the game starts, and it holds the balance alone. The test
        // is for a value being set, so 0 coins would be written too.
        if (coins)
            mindbend::testing::write_text(dir() / "SaveData.json", json{{"totalCoins", *coins}}.dump());
        mindbend::options opts;
        opts.headless = true;
        // The fixed step and the seed below make a run repeatable, which the timing in the scripts
        // relies on.
        opts.fixed_dt = 0.02;
        opts.level = 1;
        opts.script = flow(name).string();
        opts.data_dir = dir().string();
        opts.asset_dir = test_support::asset_dir();
        opts.seed = 1;
        return mindbend::run_game(opts);
    }
    json progress() const {
        // A file that does not parse gives a discarded value and no exception, so the comparisons
        // fail instead.
        return json::parse(mindbend::testing::read_text(dir() / "SaveData.json"), nullptr, false);
    }
    bool sent(const std::string& event) const {
        const auto names = mindbend::testing::event_names(dir());
        return std::find(names.begin(), names.end(), event) != names.end();
    }

    const fs::path& dir() const { return data_->path(); }
    // Replaces the folder within one test, so that a second script does not load the first one's
    // progress.
    void fresh_data() { data_ = std::make_unique<mindbend::testing::temp_folder>(); }

private:
    // Googletest makes a new fixture object for each test, so each one begins with its own folder;
    // fresh_data is for loops inside a test.
    std::unique_ptr<mindbend::testing::temp_folder> data_ =
        std::make_unique<mindbend::testing::temp_folder>();
};

TEST_F(script_flows, solving_pays_the_default_reward_unlocks_level_two_and_saves) {
    ASSERT_EQ(play("solve"), 0);
    const json p = progress();
    EXPECT_EQ(p["totalCoins"], starting_coins + 15);
    EXPECT_EQ(p["totalUnlockLevel"], 2);
    EXPECT_EQ(p["gameLvl_Data"][0]["lvlStars"], 3);
    EXPECT_TRUE(sent("LevelStart_1"));
    EXPECT_TRUE(sent("LevelComplete_1"));
}

TEST_F(script_flows, leaving_the_level_alone_fails_it_when_the_timer_runs_out) {
    ASSERT_EQ(play("time_out"), 0);
    // The event shows that the clock caused the failure, not a wrong answer.
    EXPECT_TRUE(sent("LF_Level_1_Time0"));
    EXPECT_TRUE(sent("LevelFailed_1"));
    EXPECT_FALSE(sent("LevelComplete_1"));
}

TEST_F(script_flows, pause_then_resume_then_solve) {
    ASSERT_EQ(play("pause_resume"), 0);
    EXPECT_TRUE(sent("Pause"));
    EXPECT_TRUE(sent("PP_Resume"));
    EXPECT_TRUE(sent("LevelComplete_1"));
}

TEST_F(script_flows, home_goes_through_the_loading_canvas_to_the_menu) {
    ASSERT_EQ(play("home"), 0);
    EXPECT_TRUE(sent("PP_Home"));
    EXPECT_TRUE(sent("Main_Menu")) << "the main menu opened";
}

TEST_F(script_flows, a_watched_skip_ad_unlocks_and_saves_level_two) {
    ASSERT_EQ(play("skip"), 0);
    const json p = progress();
    // Skipping both moves the player on to level 2 and unlocks it, as a win would unlock it.
    EXPECT_EQ(p["currentlvl"], 2);
    EXPECT_EQ(p["totalUnlockLevel"], 2);
    EXPECT_TRUE(sent("LF_Rew_SkipL_1"));
    EXPECT_TRUE(sent("GP_Skip"));
}

TEST_F(script_flows, hints_lower_the_stars_and_the_reward) {
    // Level 1 pays 15; its three hints cost 5, 10 and 15 coins.
    const struct {
        const char* script;
        std::optional<int> coins;
        // The balance is start minus prices plus what is left of the reward: 100 - 5 + 10 = 105
        // with one hint, 100 - 15 + 5 = 90 with two. 4 coins are below the first price, so the
        // last case uses ads: nothing is spent, nothing is earned and 4 remain.
        int stars, balance;
    } cases[] = {
        {"hints_one_coin", std::nullopt, 2, starting_coins - 5 + 10},
        {"hints_two_coins", std::nullopt, 1, starting_coins - 5 - 10 + 5},
        {"hints_all_ads", 4, 0, 4},
    };
    for (const auto& c : cases) {
        // Without this the second script would start from the first one's 105 coins and stored
        // stars.
        fresh_data();
        ASSERT_EQ(play(c.script, c.coins), 0) << c.script;
        const json p = progress();
        EXPECT_EQ(p["gameLvl_Data"][0]["lvlStars"], c.stars) << c.script;
        EXPECT_EQ(p["totalCoins"], c.balance) << c.script;
        EXPECT_TRUE(sent("LevelComplete_1")) << c.script;
    }
}

}  // namespace
}  // namespace hud_test
