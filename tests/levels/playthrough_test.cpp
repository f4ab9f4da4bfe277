// Level playthroughs: every tests/levels/N.solve must end at the complete panel and every N.fail at the
// failed panel, each played headless through the real app path from a fresh data folder. The scripts'
// own `expect` lines decide; a script that stops on a failed expectation or a missing target fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "program/options.h"
#include "src/wiring/game_app.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace {

namespace fs = std::filesystem;

struct playthrough {
    int level = 0;
    fs::path script;
};

// Names the script in test listings instead of dumping the struct's bytes.
void PrintTo(const playthrough& p, std::ostream* out) {
    *out << p.script.filename().string();
}

fs::path levels_folder() {
    return test_support::test_data_dir().parent_path() / "levels";
}

std::vector<playthrough> every_script() {
    std::vector<playthrough> out;
    for (auto& e : fs::directory_iterator(levels_folder())) {
        const fs::path& p = e.path();
        if (p.extension() != ".solve" && p.extension() != ".fail") continue;
        const std::string stem = p.stem().string();
        if (stem.empty() || !std::all_of(stem.begin(), stem.end(), ::isdigit)) continue;
        out.push_back({std::stoi(stem), p});
    }
    std::sort(out.begin(), out.end(), [](const playthrough& a, const playthrough& b) {
        return a.level != b.level ? a.level < b.level : a.script < b.script;
    });
    return out;
}

class level_playthrough : public ::testing::TestWithParam<playthrough> {};

TEST_P(level_playthrough, ends_at_the_expected_panel) {
    mindbend::testing::temp_folder data;
    mindbend::options opts;
    opts.headless = true;
    opts.fixed_dt = 0.02;
    opts.level = GetParam().level;
    opts.script = GetParam().script.string();
    opts.data_dir = data.path().string();
    opts.asset_dir = test_support::asset_dir();
    opts.seed = 1;
    EXPECT_EQ(mindbend::run_game(opts), 0)
        << GetParam().script.filename().string() << " (its reason is printed above)";
}

INSTANTIATE_TEST_SUITE_P(levels, level_playthrough, ::testing::ValuesIn(every_script()),
                         [](const ::testing::TestParamInfo<playthrough>& info) {
                             return "level_" + std::to_string(info.param.level) + "_" +
                                    info.param.script.extension().string().substr(1);
                         });

}  // namespace
