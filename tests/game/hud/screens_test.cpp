// Pictures of the gameplay screen in each of its states, rendered headless. Each must render without a
// template or drawing error; set MINDBEND_SHOTS to a folder to keep the PNGs for looking at them:
//   MINDBEND_SHOTS=/tmp/shots build/<dir>/tests/test_game_hud --gtest_filter='screens.*'
#include <cstdlib>

#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

class screens : public hud_fixture {
protected:
    // An unset or empty MINDBEND_SHOTS sends the picture to the test's data folder.
    void shot(const std::string& name) {
        const char* keep = std::getenv("MINDBEND_SHOTS");
        const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : data.path();
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        // An older picture of the same name would satisfy the existence check in screenshot, so it
        // goes first.
        std::filesystem::remove(file);
        screenshot(file);
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << name << " holds a picture";
        // rfind from position 0 matches at the start of a line only, so a line that merely
        // mentions an error passes. The whole log is scanned at every shot.
        for (const auto& line : log)
            EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << name << ": " << line;
    }
    // The balance picks the hint panel's mode: level 1's first hint costs 5, so 100 opens it with
    // coin buttons.
    void open(int coins = 100) {
        game_options o;
        o.ads.reward_countdown = 0.5;
        o.progress = [coins](SaveData& d) { d.totalCoins = coins; };
        open_level(1, o);
        run(1);
    }
};

TEST_F(screens, playing_and_the_marks) {
    open();
    shot("hud");
    tap("Level_1/Canvas/Track/Horse");
    run(0.3);
    shot("wrong_mark");
    // A new attempt, so that the right mark is not pictured over the wrong one.
    open();
    tap("Level_1/Canvas/Track/Snail");
    run(0.3);
    shot("right_mark");
}

TEST_F(screens, pause_panel) {
    open();
    tap("Top_Canvas/Safe/Bar/Pause");
    run(0.6);
    shot("pause");
}

TEST_F(screens, hint_panel_in_coin_and_ad_mode) {
    open();
    tap("Bottom_Canvas/Safe/Hint");
    run(0.6);
    shot("hint_coin_mode");
    tap("Hint_Canvas/Panel/Hints/H1/Coin");
    run(0.5);
    shot("hint_coin_mode_one_bought");
    // 3 coins are below the first price of 5, which brings up the ad buttons.
    open(3);
    tap("Bottom_Canvas/Safe/Hint");
    run(0.6);
    shot("hint_ad_mode");
}

TEST_F(screens, result_panels) {
    open();
    tap("Level_1/Canvas/Track/Snail");
    // Two moments of one panel: first with the celebration running, then 1.5 s later when it has
    // settled.
    run(2.5);
    shot("complete_celebrating");
    run(1.5);
    shot("complete");
    open();
    tap("Level_1/Canvas/Track/Cheetah");
    run(3.5);
    shot("failed");
}

TEST_F(screens, reward_pop_up) {
    open();
    ui().AddCoins(50);
    run(0.7);
    shot("reward_pop_up");
}

}  // namespace
}  // namespace hud_test
