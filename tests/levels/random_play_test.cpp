// Random play: every level gets a few hundred random taps, drags, touches, tilts, shakes and turns through
// the scripted input path, headless through the real app path. Nothing the player does may crash the
// game, trip the sanitizers or end in a scene error. Each level's script comes from a fixed seed, so a
// failure replays with the command it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "program/options.h"
#include "src/wiring/game_app.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int actions_per_level = 300;
constexpr int screen_width = 540;  // the window's points
constexpr int screen_height = 960;

std::vector<int> every_level() {
    std::vector<int> out;
    for (auto& e : fs::directory_iterator(fs::path(test_support::asset_dir()) / "Level")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() != ".json" || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), ::isdigit))
            continue;
        out.push_back(std::stoi(stem));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::uint64_t seed_of(int level) {
    return 0x9e3779b97f4a7c15ull ^ (static_cast<std::uint64_t>(level) * 1000003u);
}

// A point anywhere on the screen, a little past its edges now and then.
std::string screen_point(engine::random& rng) {
    std::ostringstream s;
    s << "s:" << rng.range(-20, screen_width + 20) << "," << rng.range(-20, screen_height + 20);
    return s.str();
}

std::string random_script(engine::random& rng) {
    static constexpr const char* orientations[] = {
        "portrait", "portrait_upside_down", "landscape_left", "landscape_right", "face_up", "face_down"};
    std::ostringstream s;
    s << "wait 0.5\n";
    bool fingers_down[3] = {};
    for (int i = 0; i < actions_per_level; ++i) {
        const int pick = rng.range(0, 100);
        if (pick < 35) {
            s << "tap " << screen_point(rng) << "\n";
        } else if (pick < 60) {
            s << "drag " << screen_point(rng) << " " << screen_point(rng) << " " << rng.range(0.05f, 0.5f)
              << "\n";
        } else if (pick < 75) {
            // Fingers 1-3 (taps and drags use finger 0) go down, move and lift on their own, so a
            // finger may stay down through the taps and drags that follow.
            const int finger = rng.range(1, 4);
            bool& down = fingers_down[finger - 1];
            if (!down) {
                s << "touch down " << finger << " " << screen_point(rng) << "\n";
                down = true;
            } else if (rng.range(0, 3) > 0) {
                s << "touch move " << finger << " " << screen_point(rng) << "\n";
            } else {
                s << "touch up " << finger << " " << screen_point(rng) << "\n";
                down = false;
            }
        } else if (pick < 85) {
            s << "tilt " << rng.range(-1.5f, 1.5f) << " " << rng.range(-1.5f, 1.5f) << " "
              << rng.range(-1.5f, 1.5f) << "\n";
        } else if (pick < 90) {
            s << "shake\n";
        } else if (pick < 93) {
            s << "orient " << orientations[rng.range(0, 6)] << "\n";
        } else {
            s << "wait " << rng.range(0.02f, 1.0f) << "\n";
        }
        if (rng.range(0, 3) == 0) s << "frames " << rng.range(1, 6) << "\n";
    }
    for (int finger = 1; finger <= 3; ++finger)
        if (fingers_down[finger - 1]) s << "touch up " << finger << " s:0,0\n";
    s << "wait 1\n";
    return s.str();
}

class random_play : public ::testing::TestWithParam<int> {};

TEST_P(random_play, survives_random_input) {
    const int level = GetParam();
    const std::uint64_t seed = seed_of(level);
    engine::random rng(seed);
    const std::string script = random_script(rng);

    mindbend::testing::temp_folder data;
    const fs::path script_file = data.path() / ("random_play_" + std::to_string(level) + ".txt");
    ASSERT_TRUE(engine::write_file_atomic(script_file, script, nullptr)) << script_file;
    // Printed before the run, so that a sanitizer abort still names the seed and the script (ctest
    // shows it on failure).
    std::cout << "random play: level " << level << ", seed " << seed << ", script " << script_file
              << "\nreplay: mindbend --headless --level " << level
              << " --fixed-dt 0.02 --seed 1 --script SCRIPT (the script below)\n"
              << std::flush;

    mindbend::options opts;
    opts.headless = true;
    opts.fixed_dt = 0.02;
    opts.level = level;
    opts.script = script_file.string();
    opts.data_dir = data.path().string();
    opts.asset_dir = test_support::asset_dir();
    opts.seed = 1;
    EXPECT_EQ(mindbend::run_game(opts), 0) << "level " << level << ", seed " << seed << ", script:\n"
                                           << script;
}

INSTANTIATE_TEST_SUITE_P(levels, random_play, ::testing::ValuesIn(every_level()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param);
                         });

}  // namespace
