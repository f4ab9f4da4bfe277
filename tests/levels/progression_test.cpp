// Levels played one after another as a player meets them: from the main menu into the level selection,
// each level chosen there and solved with its own solution script, then on through the complete panel's
// Next, the next level's pause panel and Home back to the selection, where the following level must now be
// open: a level that fails to unlock its successor leaves that slot locked and the run stops there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "program/options.h"
#include "src/wiring/game_app.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"
#include "tests/support/splash_settings.h"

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

// Levels whose pause button is hidden at the start (157 shows it only once its film plays): the level
// before them goes on by Next instead of back through the selection.
const std::set<int> reached_by_next = {157};

// Menu, selection, then every level from `first` to `last` chosen in the selection and solved.
std::string run_in_a_row(int first, int last) {
    std::string s = "wait 8\ntap Menu_Canvas/Safe/Play\nwait 1.5\n";
    for (int n = first; n <= last; ++n) {
        // The loading panel takes about 3.5 s; after it the solution's timing is that of a --level run,
        // which timed levels (a walk light's green moments) depend on.
        if (n == first || !reached_by_next.contains(n)) s += "tap " + slot_of(n) + "\nwait 3.55\n";
        s += solution_of(n);
        if (n == last) break;
        s += "wait 3\ntap LevelComplete_Canvas/Panel/Buttons/Next\n";
        if (reached_by_next.contains(n + 1))
            s += "wait 3.55\n";
        else
            s += "wait 2\ntap Top_Canvas/Safe/Bar/Pause\nwait 1\ntap Paused_Canvas/Panel/Home\nwait 5\n";
    }
    return s + "wait 3\n";
}

int unlocked_after(const fs::path& data) {
    std::ifstream in(data / "SaveData.json");
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    return record.is_object() ? record.value("totalUnlockLevel", 0) : 0;
}

// A new player's record (the splash scene's initial one) in which every level before `first` is solved.
void write_progress_up_to(const fs::path& data, int first) {
    const nlohmann::json manager = test_support::splash_progress_manager();
    nlohmann::json record =
        manager.is_object() ? manager.value("SaveData", nlohmann::json()) : nlohmann::json();
    ASSERT_TRUE(record.is_object()) << "no initial record in the splash scene";
    for (auto& level : record.at("gameLvl_Data")) {
        const int n = level.at("lvlNo");
        level["isUnlocked"] = n <= first;
        level["lvlStars"] = n < first ? 3 : 0;
    }
    record["totalUnlockLevel"] = first;
    record["currentlvl"] = first;
    fs::create_directories(data);
    std::ofstream(data / "SaveData.json") << record.dump(4);
}

struct block {
    int first = 0, last = 0;
};

void PrintTo(const block& b, std::ostream* out) {
    *out << b.first << "-" << b.last;
}

// Every level in blocks of twenty; each block starts from a record that has solved the levels before it, so
// the blocks together walk from level 1 to level 200 and each completion must open the next level.
std::vector<block> blocks_of_twenty() {
    std::vector<block> out;
    for (int first = 1; first <= 200; first += 20) out.push_back({first, first + 19});
    return out;
}

class level_progression : public ::testing::TestWithParam<block> {};

TEST_P(level_progression, levels_play_in_a_row_from_the_level_selection) {
    const block b = GetParam();
    mindbend::testing::temp_folder data;
    if (b.first > 1) write_progress_up_to(data.path(), b.first);
    const fs::path script = data.path() / "in_a_row.script";
    std::ofstream(script) << run_in_a_row(b.first, b.last);
    mindbend::options opts;
    opts.headless = true;
    opts.fixed_dt = 0.02;
    opts.offline = true;  // no interstitials between the panels
    opts.script = script.string();
    opts.data_dir = data.path().string();
    opts.asset_dir = test_support::asset_dir().string();
    opts.seed = 1;
    ASSERT_EQ(mindbend::run_game(opts), 0) << "the run stopped (its reason is printed above)";
    EXPECT_EQ(unlocked_after(data.path()), std::min(b.last + 1, 200))
        << "level " << b.last << " did not open the next one";
}

INSTANTIATE_TEST_SUITE_P(levels, level_progression, ::testing::ValuesIn(blocks_of_twenty()),
                         [](const ::testing::TestParamInfo<block>& info) {
                             return "levels_" + std::to_string(info.param.first) + "_to_" +
                                    std::to_string(info.param.last);
                         });

}  // namespace
