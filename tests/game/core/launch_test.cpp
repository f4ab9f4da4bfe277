// Whole launches of the game with its real scenes, headless, as a player's first and second start.
#include <gtest/gtest.h>

#include "engine/core/record.h"
#include "program/options.h"
#include "src/core/save/SaveData.h"
#include "src/wiring/game_app.h"
#include "tests/game/core/game_fixture.h"

namespace {

using mindbend::testing::event_names;
using mindbend::testing::read_text;
using mindbend::testing::temp_folder;

// Runs the game in this process and returns its exit code, or -1 when the options do not parse.
// The extra arguments go after the base ones, so a test that passes --frames or --now again relies
// on the later value taking effect.
int launch(const temp_folder& data, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless",         "--frames", "5",
                                     "--fixed-dt",         "0.02",     "--data-dir",
                                     data.path().string(), "--now",    "2026-03-10T09:30:00+01:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    auto opts = mindbend::parse_options(args, &error);
    // A parse error fails the calling test here, even one that expects a non-zero result. Bad
    // --level and --now values therefore have to get through the parser and be refused by
    // run_game.
    EXPECT_TRUE(opts) << error;
    return opts ? mindbend::run_game(*opts) : -1;
}

nlohmann::json prefs_of(const temp_folder& data) {
    return nlohmann::json::parse(read_text(data.path() / "preferences.json"));
}

TEST(Launch, FirstAndSecondLaunchWithAFreshDataFolder) {
    temp_folder data;
    ASSERT_EQ(launch(data), 0);

    // ordered_json keeps the keys in file order. Plain json sorts them by name, and the checks on
    // the first, nineteenth and last key would then say nothing about the file.
    auto file = nlohmann::ordered_json::parse(read_text(data.path() / "SaveData.json"));
    std::vector<std::string> keys;
    for (auto& [k, v] : file.items()) keys.push_back(k);
    ASSERT_EQ(keys.size(), 28u);
    EXPECT_EQ(keys.front(), "gameLvl_Data");
    EXPECT_EQ(keys[18], "Spin_Time");
    EXPECT_EQ(keys.back(), "TR_Coins");
    ASSERT_EQ(file["gameLvl_Data"].size(), 200u);
    // The list counts from 0 and lvlNo from 1, so entry 199 holds level 200.
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(file["gameLvl_Data"][n - 1]["lvlNo"], n);
    EXPECT_EQ(file["totalLvl"], 200);
    EXPECT_EQ(file["currentlvl"], 1);
    EXPECT_EQ(file["totalUnlockLevel"], 1);
    // The fraction .02 is one --fixed-dt step, already added to the --now time of 09:30:00 when
    // the six hours are counted.
    EXPECT_EQ(file["Spin_Time"], "2026-03-10T15:30:00.0200000+01:00");  // six hours after the first frame
    EXPECT_EQ(prefs_of(data)["SessionCount"]["int"], 1);
    EXPECT_EQ(event_names(data.path()), std::vector<std::string>{"Session1"});

    // The same folder again: the session count goes on from the stored 1, the event log keeps its
    // first entry, and the stored Spin_Time stays.
    ASSERT_EQ(launch(data), 0);
    EXPECT_EQ(prefs_of(data)["SessionCount"]["int"], 2);
    EXPECT_EQ(event_names(data.path()), (std::vector<std::string>{"Session1", "Session2"}));
    EXPECT_EQ(nlohmann::json::parse(read_text(data.path() / "SaveData.json"))["Spin_Time"],
              file["Spin_Time"]);
}

TEST(Launch, LevelFlagStartsTheLevelAfterStartUp) {
    temp_folder data;
    auto remote = data.path() / "remote.json";
    mindbend::testing::write_text(remote, R"({"base_value": 30})");
    // The wait for start-up (the remote fetch takes 0.4 s) counts against --frames.
    ASSERT_EQ(launch(data, {"--level", "1", "--remote-config", remote.string(), "--frames", "60"}), 0);
    auto events = event_names(data.path());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Session1");
    EXPECT_NE(std::find(events.begin(), events.end(), "LevelStart_1"), events.end());

    // The first run had 60 frames of 0.02 s, or 1.2 s, which outlasts the 0.4 s fetch. Three
    // frames are 0.06 s, so this run ends before the level can start, and that still counts as a
    // successful exit.
    temp_folder short_run;
    ASSERT_EQ(launch(short_run, {"--level", "1", "--remote-config", remote.string(), "--frames", "3"}), 0);
    events = event_names(short_run.path());
    EXPECT_EQ(std::find(events.begin(), events.end(), "LevelStart_1"), events.end());
}

TEST(Launch, LevelFlagOutsideTheGameIsRefusedAndNeverStored) {
    for (const char* level : {"201", "999", "150000"}) {
        // Each value gets its own folder, so the events and progress of one refused run cannot
        // show up in the next.
        temp_folder data;
        EXPECT_NE(launch(data, {"--level", level}), 0) << level;
        auto events = event_names(data.path());
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.starts_with("LevelStart_"); }),
                  0);
        // A refused run may end before it has saved anything, so a missing file is fine. If there
        // is one, it must still hold level 1 and not the number from the flag.
        if (std::filesystem::exists(data.path() / "SaveData.json")) {
            auto file = nlohmann::json::parse(read_text(data.path() / "SaveData.json"));
            EXPECT_EQ(file["currentlvl"], 1) << level;
        }
    }
}

TEST(Launch, ClockAndScreenshotErrorsEndTheRunWithTheirReason) {
    temp_folder data;
    // Offsets reach at most 14 hours either way, so +14:01 and -15:00 are out, and +01:60 has a
    // minute part above 59. The last hour of the year 9999 is refused as well.
    for (const char* now : {"2026-03-10T09:30:00+14:01", "2026-03-10T09:30:00-15:00", "9999-12-31T23:00:00Z",
                            "2026-03-10T09:30:00+01:60"})
        EXPECT_NE(launch(data, {"--now", now}), 0) << now;
    // Exactly -14:00 lies on the limit and is accepted.
    EXPECT_EQ(launch(data, {"--now", "2026-03-10T09:30:00-14:00"}), 0);
    // A script's screenshot that cannot be written fails the run (a folder where the file should go).
    std::filesystem::create_directories(data.path() / "shot.png");
    mindbend::testing::write_text(
        data.path() / "shot.script",
        "frames 1\nscreenshot " + (data.path() / "shot.png").string() + "\nframes 1\n");
    EXPECT_NE(launch(data, {"--script", (data.path() / "shot.script").string()}), 0);
}

TEST(Launch, ADataFolderThatCannotTakeTheProgressPlaysOnAndLogsWhy) {
    temp_folder data;
    // A folder where the temporary file of every save goes: each save fails, as on a full or read-only disk.
    std::filesystem::create_directories(data.path() / "SaveData.json.tmp");
    // Built by hand instead of through launch, so no --now is given; nothing checked below depends
    // on the time.
    mindbend::options opts;
    opts.headless = true;
    opts.fixed_dt = 0.02;
    opts.frames = 5;
    opts.data_dir = data.path().string();
    EXPECT_EQ(mindbend::run_game(opts), 0);  // the game plays on
    const std::string log = read_text(data.path() / "mindbend.log");
    EXPECT_NE(log.find("progress not saved"), std::string::npos);
}

}  // namespace
