// Levels played one after another as a player meets them: from the main menu into the level selection,
// each level chosen there and solved with its own solution script, then on through the complete panel's
// Next, the next level's pause panel and Home back to the selection, where the following level must now be
// open: a level that fails to unlock its successor leaves that slot locked and the run stops there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include "nlohmann/json.hpp"
#include "program/options.h"
#include "src/wiring/game_app.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int page_size = 16;  // slots per level-selection page; it opens on the highest unlocked level

fs::path levels_folder() {
    return test_support::test_data_dir().parent_path() / "levels";
}

// The solution script of a level without its comments.
std::string solution_of(int level) {
    std::ifstream in(levels_folder() / (std::to_string(level) + ".solve"));
    std::string line, out;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out += line + "\n";
    return out;
}

std::string slot_of(int level) {
    std::ostringstream s;
    s << "LevelSelection_Canvas/Panel/Grid/Slot_" << std::setw(2) << std::setfill('0')
      << (level - 1) % page_size + 1;
    return s.str();
}

// Menu, selection, then every level from `first` to `last` chosen in the selection and solved.
std::string run_in_a_row(int first, int last) {
    std::string s = "wait 8\ntap Menu_Canvas/Safe/Play\nwait 1.5\n";
    for (int n = first; n <= last; ++n) {
        s += "tap " + slot_of(n) + "\nwait 4\n";
        s += solution_of(n);
        if (n == last) break;
        s += "wait 3\ntap LevelComplete_Canvas/Panel/Buttons/Next\nwait 4\n";
        s += "tap Top_Canvas/Safe/Bar/Pause\nwait 1\ntap Paused_Canvas/Panel/Home\nwait 5\n";
    }
    return s + "wait 3\n";
}

int unlocked_after(const fs::path& data) {
    std::ifstream in(data / "SaveData.json");
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    return record.is_object() ? record.value("totalUnlockLevel", 0) : 0;
}

// Needs every level from 1 to 20 in the catalogue.
TEST(level_progression, levels_1_to_20_play_in_a_row_from_the_level_selection) {
    mindbend::testing::temp_folder data;
    const fs::path script = data.path() / "in_a_row.script";
    std::ofstream(script) << run_in_a_row(1, 20);
    mindbend::options opts;
    opts.headless = true;
    opts.fixed_dt = 0.02;
    opts.offline = true;  // no interstitials between the panels
    opts.script = script.string();
    opts.data_dir = data.path().string();
    opts.asset_dir = test_support::asset_dir().string();
    opts.seed = 1;
    ASSERT_EQ(mindbend::run_game(opts), 0) << "the run stopped (its reason is printed above)";
    EXPECT_EQ(unlocked_after(data.path()), 21) << "the twentieth level did not open the next one";
}

}  // namespace
