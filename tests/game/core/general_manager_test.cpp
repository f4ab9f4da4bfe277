// Start-up of the progress owner: first launch, normal load, the update merge, damaged files, crash-safe
// saves and the launch counter.
#include "src/core/save/General_Manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/core/record.h"
#include "engine/platform/platform.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/stored_time.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "tests/game/core/game_fixture.h"

namespace {

using mindbend::testing::event_names;
using mindbend::testing::read_text;
using mindbend::testing::write_text;
namespace fs = std::filesystem;

// Start-up writes its keys in this order, and the first-launch test compares the whole list in
// sequence. A key that is added, renamed or moved in the record has to change here at the same
// position.
const std::vector<std::string> save_keys = {"gameLvl_Data",
                                            "totallvlStars",
                                            "totalLvl",
                                            "currentlvl",
                                            "lastLevelPlayed",
                                            "totalUnlockLevel",
                                            "totalCoins",
                                            "DR_RewardCollected",
                                            "TR_RewardCollected",
                                            "SW_RewardCollected",
                                            "compeletedAchivement",
                                            "TodayRewardCollectd",
                                            "DR_LastClaimTime",
                                            "TR_LastClaimTime",
                                            "SW_LastClaimTime",
                                            "NextDR_LastClaimTime",
                                            "NextTR_LastClaimTime",
                                            "NextSW_LastClaimTime",
                                            "Spin_Time",
                                            "TotalTimeinGame",
                                            "TotalSpins",
                                            "SpinsClaimed",
                                            "playerName",
                                            "dailyReward_Tutorial",
                                            "mainMenu_Tutorial",
                                            "lvlSecl_Tutorial",
                                            "isPaused",
                                            "TR_Coins"};

// Builds the record a scene starts with. Fields not set here keep the defaults of SaveData, which
// the missing-keys test relies on when it expects TotalSpins to be 10.
SaveData new_player(int levels) {
    SaveData d;
    // Level numbers start at 1 while list positions start at 0, so new_player(5) puts level 5 at
    // index 4. Every entry begins locked with no stars.
    for (int n = 1; n <= levels; ++n) d.gameLvl_Data.push_back({false, n, 0});
    d.totalLvl = levels;
    d.currentlvl = 1;
    d.totalUnlockLevel = 1;
    d.totalCoins = 100;
    d.DR_RewardCollected = -1;
    d.TR_RewardCollected = -1;
    return d;
}

// An older player's progress as a previous build wrote it.
SaveData old_player() {
    // Each value set below differs from what new_player gives, so a test can tell progress read
    // from disk from values taken out of the scene.
    SaveData d = new_player(5);
    d.currentlvl = 4;
    d.totalUnlockLevel = 4;
    d.totalCoins = 500;
    d.DR_RewardCollected = 2;
    d.TR_RewardCollected = 1;
    d.SpinsClaimed = 3;
    d.Spin_Time = "2026-03-09T12:00:00.0000000+01:00";
    d.DR_LastClaimTime = "2026-03-09T08:00:00.0000000+01:00";
    // Gives levels 1, 2 and 3 three, two and one stars and unlocks them; the entries of levels 4
    // and 5 stay locked with none. The unequal stars would show up entries that a merge had mixed
    // up.
    for (int i = 0; i < 3; ++i) d.gameLvl_Data[i] = {true, i + 1, 3 - i};
    return d;
}

// Tests here play one or more launches over the same data folder. Files and preferences carry over
// from one launch to the next, while stop_runtime ends the running one in between.
class GeneralManagerTest : public mindbend::testing::game_fixture {
protected:
    // A splash-like scene: analytics first, then the progress owner with this build's initial record.
    void write_scene(int json_version, const SaveData& initial) {
        // The record goes into the component through the same to_json_text that write_progress
        // uses for the file. The closing text ends, in order, the component, its list, the object,
        // the object list and the scene.
        write_asset("Scenes/Start", R"({"scene": true, "objects": [
            {"name": "Analytics_Manager", "components": [{"type": "Analytics_Manager"}]},
            {"name": "General_Manager", "components": [{"type": "General_Manager", "Json_Version": )" +
                                        std::to_string(json_version) + R"(, "SaveData": )" +
                                        engine::to_json_text(initial) + "}]}]}");
    }

    // One launch: build the runtime, run the first frame, hand back the manager.
    General_Manager& launch(int json_version, const SaveData& initial,
                            std::optional<int> marker = std::nullopt) {
        // The marker is set once the runtime exists, because the preferences belong to it, and
        // before the first frame, because start-up reads it there. Without a marker argument, the
        // value left by an earlier launch stays in force, which the relaunch tests need.
        write_scene(json_version, initial);
        start_runtime({"Scenes/Start"});
        if (marker) rt().prefs().set_int(mindbend::pref::SetOldData1, *marker);
        std::string error;
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a reference.
        EXPECT_TRUE(rt().load_scene_now(0, &error)) << error;
        // Loading the scene creates the manager, but its start-up work happens in this first
        // frame. Tests that must act between the two spell out these steps instead of calling
        // launch.
        step();
        EXPECT_TRUE(General_Manager::Instance);
        return *General_Manager::Instance;
    }

    fs::path progress() const { return data.path() / "SaveData.json"; }
    // Parses the file afresh on each call, so a comparison with it proves what was written and not
    // what the manager holds in memory.
    SaveData on_disk() const {
        SaveData d;
        EXPECT_TRUE(engine::from_json_text(read_text(progress()), d));
        return d;
    }
    void write_progress(const SaveData& d) { write_text(progress(), engine::to_json_text(d)); }
    // The fallback of -100 stands for a marker that was not set; no test stores that value.
    int marker() { return rt().prefs().get_int(mindbend::pref::SetOldData1, -100); }
};

// After a completed first launch or merge the marker is the build's Json_Version plus one: 3 gives
// 4 here, and 0 gives 1 in the version zero test.
TEST_F(GeneralManagerTest, FirstLaunchWritesTheInitialRecordAndCountsTheLaunch) {
    General_Manager& gm = launch(3, new_player(5));

    // ordered_json keeps the keys as they stand in the file. Plain nlohmann::json sorts them by
    // name, which would make the order check below meaningless.
    auto file = nlohmann::ordered_json::parse(read_text(progress()));
    std::vector<std::string> keys;
    for (auto& [k, v] : file.items()) keys.push_back(k);
    EXPECT_EQ(keys, save_keys);
    EXPECT_EQ(file["gameLvl_Data"].size(), 5u);
    EXPECT_EQ(file["gameLvl_Data"][4].dump(), R"({"isUnlocked":false,"lvlNo":5,"lvlStars":0})");
    EXPECT_EQ(on_disk(), gm.SaveData);
    // potion holds the exact text that went to disk, so this compares characters and not parsed
    // values.
    EXPECT_EQ(gm.potion, read_text(progress()));

    // The free spin waits six hours from now, written in the stored form.
    auto spin = mindbend::parse_stored_time(gm.SaveData.Spin_Time);
    // Has to be an ASSERT, since the next lines dereference the optional.
    ASSERT_TRUE(spin);
    // Six hours are 21600 seconds; the tolerance of one second covers the clock moving on during
    // the frame that set the time.
    EXPECT_NEAR(std::chrono::duration<double>(spin->utc - rt().clock().now().utc).count(), 6 * 3600.0, 1.0);
    EXPECT_EQ(spin->offset_minutes, 60);

    EXPECT_EQ(rt().prefs().get_int("SessionCount"), 1);
    EXPECT_EQ(marker(), 4);
    EXPECT_EQ(event_names(data.path()), std::vector<std::string>{"Session1"});
    // Both counters reached the disk during the frame, not only at exit.
    auto prefs = nlohmann::json::parse(read_text(data.path() / "preferences.json"));
    // Preferences are stored as an object per key with the value under its type name, as in
    // "SessionCount": {"int": 1}.
    EXPECT_EQ(prefs["SessionCount"]["int"], 1);
    EXPECT_EQ(prefs["SetOldData1"]["int"], 4);
}

TEST_F(GeneralManagerTest, SecondLaunchLoadsTheFileAndKeepsItsSpinTime) {
    // Copies the string out of the manager, because the runtime that owns it is stopped on the
    // next line.
    std::string first_spin = launch(3, new_player(5)).SaveData.Spin_Time;
    stop_runtime();
    SaveData saved = on_disk();
    // 250 differs from the 100 in the scene record, so finding it after the second launch shows
    // that the file won.
    saved.totalCoins = 250;
    write_progress(saved);

    General_Manager& gm = launch(3, new_player(5));
    EXPECT_EQ(gm.SaveData.Spin_Time, first_spin);
    EXPECT_EQ(gm.SaveData.totalCoins, 250);
    // path_New is filled when start-up takes the merge path, so an empty value shows a normal
    // load.
    EXPECT_TRUE(gm.path_New.empty());
    EXPECT_EQ(rt().prefs().get_int("SessionCount"), 2);
    EXPECT_EQ(event_names(data.path()), (std::vector<std::string>{"Session1", "Session2"}));
}

// No marker has been set, yet version 0 goes through the merge, as path_New shows. With no old
// progress to carry over, the scene's record must come out whole: five levels and 100 coins.
TEST_F(GeneralManagerTest, VersionZeroFirstLaunchMergesWithNoOldFile) {
    General_Manager& gm = launch(0, new_player(5));
    EXPECT_EQ(gm.path_New, (data.path() / "SaveData_New.json").string());
    EXPECT_TRUE(fs::exists(data.path() / "SaveData_New.json"));
    EXPECT_EQ(on_disk().gameLvl_Data.size(), 5u);
    EXPECT_EQ(on_disk().totalCoins, 100);
    EXPECT_EQ(marker(), 1);
}

// A marker equal to Json_Version asks for the merge, here 3 and 3. Coins, level positions, claims
// and times come from the old file; the level count comes from the new build.
TEST_F(GeneralManagerTest, UpdateMergeKeepsProgressAndTakesTheNewLevelList) {
    write_progress(old_player());
    SaveData new_build = new_player(8);
    General_Manager& gm = launch(3, new_build, /*marker=*/3);

    const SaveData& d = gm.SaveData;
    EXPECT_EQ(d.totalCoins, 500);
    EXPECT_EQ(d.currentlvl, 4);
    EXPECT_EQ(d.totalUnlockLevel, 4);
    EXPECT_EQ(d.DR_RewardCollected, 2);
    EXPECT_EQ(d.TR_RewardCollected, 1);
    EXPECT_EQ(d.SpinsClaimed, 3);
    EXPECT_EQ(d.Spin_Time, old_player().Spin_Time);
    EXPECT_EQ(d.DR_LastClaimTime, old_player().DR_LastClaimTime);
    EXPECT_EQ(d.totalLvl, 8);
    // The new build's list, keeping the unlocks and stars of the five levels both builds have.
    std::vector<GameLvlData> expected = new_build.gameLvl_Data;
    // Mirrors the loop in old_player. Levels 4 and 5 were locked without stars in the old file,
    // and 6 to 8 are new, so all five stay as the new build lists them.
    for (int i = 0; i < 3; ++i) expected[i] = {true, i + 1, 3 - i};
    EXPECT_EQ(d.gameLvl_Data, expected);
    EXPECT_EQ(on_disk(), d);
    EXPECT_EQ(marker(), 4);
    // The replaced file is the backup.
    SaveData bak;
    ASSERT_TRUE(engine::from_json_text(read_text(data.path() / "SaveData.json.bak"), bak));
    EXPECT_EQ(bak, old_player());
    stop_runtime();

    // The next launch of the same build loads normally, even with yet another initial list.
    General_Manager& next = launch(3, new_player(2));
    // No marker is passed, so the 4 stored by the merge still applies and version 3 loads the
    // file. The eight levels come from disk, not the two in this scene.
    EXPECT_TRUE(next.path_New.empty());
    EXPECT_EQ(next.SaveData.gameLvl_Data.size(), 8u);
    EXPECT_EQ(next.SaveData.totalCoins, 500);
}

// Marker 2 does not match version 5, so no merge runs: the file keeps its five levels although the
// scene has eight, and the marker is not moved on.
TEST_F(GeneralManagerTest, SkippedBuildMarkerLoadsTheOldFileUnchanged) {
    write_progress(old_player());
    General_Manager& gm = launch(5, new_player(8), /*marker=*/2);
    EXPECT_EQ(gm.SaveData, old_player());
    EXPECT_EQ(gm.SaveData.gameLvl_Data.size(), 5u);
    EXPECT_EQ(marker(), 2);
    EXPECT_TRUE(gm.path_New.empty());
}

TEST_F(GeneralManagerTest, FileWithMissingKeysKeepsTheInitialValues) {
    // Just two keys are present; the rest must come from the record the component was given, not
    // be reset by the load.
    write_text(progress(), R"({"totalCoins": 42, "currentlvl": 3})");
    General_Manager& gm = launch(3, new_player(5));
    EXPECT_EQ(gm.SaveData.totalCoins, 42);
    EXPECT_EQ(gm.SaveData.currentlvl, 3);
    EXPECT_EQ(gm.SaveData.gameLvl_Data.size(), 5u);
    EXPECT_EQ(gm.SaveData.TotalSpins, 10);
    EXPECT_EQ(gm.SaveData.DR_RewardCollected, -1);
    EXPECT_NE(gm.SaveData.Spin_Time, "o");  // unset in the file's absence, so set at start-up
}

// One kind of unusable progress file. The name becomes part of the test's name, so googletest
// accepts only letters, digits and underscores in it.
struct damaged_case {
    const char* name;
    const char* text;
};

class DamagedProgressTest : public GeneralManagerTest, public ::testing::WithParamInterface<damaged_case> {};

TEST_P(DamagedProgressTest, WithoutBackupKeepsSceneValuesAndTheBadFileAside) {
    write_text(progress(), GetParam().text);
    General_Manager& gm = launch(3, new_player(5));
    // The cut_off text holds totalCoins 5 before it breaks off. Expecting 100 shows that a failed
    // read leaves no partly read values behind.
    EXPECT_EQ(gm.SaveData.totalCoins, 100);
    EXPECT_EQ(gm.SaveData.gameLvl_Data.size(), 5u);
    EXPECT_EQ(read_text(data.path() / "SaveData.json.corrupt"), GetParam().text);
    // A damaged file does not count as a first launch: it is moved aside and start-up writes no
    // new progress in its place.
    EXPECT_FALSE(fs::exists(progress()));
    // The name SaveData.json is also part of SaveData.json.corrupt, so the single line counted
    // here is the one that names the file set aside.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& l) { return l.find("SaveData.json") != std::string::npos; }),
        1);
    EXPECT_TRUE(logged("SaveData.json.corrupt"));

    // A later save point writes a good file and leaves the damaged one where it is.
    gm.SaveData.totalCoins = 120;
    gm.SaveDataToJson();
    EXPECT_EQ(on_disk().totalCoins, 120);
    EXPECT_EQ(read_text(data.path() / "SaveData.json.corrupt"), GetParam().text);
}

// The whole record must equal the backup, so neither the scene values nor anything readable in the
// damaged file may be mixed in.
TEST_P(DamagedProgressTest, FallsBackToTheBackup) {
    SaveData good = old_player();
    write_text(data.path() / "SaveData.json.bak", engine::to_json_text(good));
    write_text(progress(), GetParam().text);
    General_Manager& gm = launch(3, new_player(5));
    EXPECT_EQ(gm.SaveData, good);
    EXPECT_EQ(read_text(data.path() / "SaveData.json.corrupt"), GetParam().text);
    EXPECT_TRUE(logged("loaded the backup"));
}

// Not all of these are broken JSON. An array at the top, text where a number belongs and a wrong
// type inside a level entry all parse, but they do not fit the record and must be treated as
// damage too.
INSTANTIATE_TEST_SUITE_P(Files, DamagedProgressTest,
                         ::testing::Values(damaged_case{"cut_off", R"({"totalCoins": 5, "gameLvl_Da)"},
                                           damaged_case{"not_an_object", "[1, 2, 3]"},
                                           damaged_case{"wrong_type", R"({"totalCoins": "lots"})"},
                                           damaged_case{"bad_entry",
                                                        R"({"gameLvl_Data": [{"lvlNo": true}]})"},
                                           damaged_case{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneralManagerTest, MissingFileWithGoodBackupIsALoadNotAFirstLaunch) {
    write_text(data.path() / "SaveData.json.bak", engine::to_json_text(old_player()));
    General_Manager& gm = launch(3, new_player(5), /*marker=*/4);
    EXPECT_EQ(gm.SaveData.totalCoins, 500);
    EXPECT_FALSE(fs::exists(progress()));  // nothing was written over it at start-up
}

// The launch is written out by hand because the hook has to be set after the scene creates the
// manager and before the first frame saves.
TEST_F(GeneralManagerTest, FailureBetweenWriteAndRenameKeepsFileAndMarker) {
    write_progress(old_player());
    write_scene(3, new_player(8));
    start_runtime({"Scenes/Start"});
    rt().prefs().set_int(mindbend::pref::SetOldData1, 3);
    ASSERT_TRUE(rt().load_scene_now(0));
    // Returning false makes the save fail just before the rename. Only the progress file is
    // refused; a save under another name, such as SaveData_New.json, may go through.
    General_Manager::Instance->before_rename = [](const fs::path& f) {
        return f.filename() != "SaveData.json";
    };
    step();

    // The merge could not replace the progress file: the old file stands, no temporary is left, and the
    // marker still asks for the merge.
    EXPECT_EQ(on_disk(), old_player());
    EXPECT_FALSE(fs::exists(data.path() / "SaveData.json.tmp"));
    // The marker may move on only after the file has been replaced. If it became 4 here, the next
    // launch would load the old five levels normally and the merge would be lost.
    EXPECT_EQ(marker(), 3);
    EXPECT_TRUE(logged("progress not saved"));
    stop_runtime();

    // So the next launch merges again, this time to the end.
    General_Manager& gm = launch(3, new_player(8));
    EXPECT_EQ(gm.SaveData.totalLvl, 8);
    EXPECT_EQ(on_disk().totalLvl, 8);
    EXPECT_EQ(on_disk().totalCoins, 500);
    EXPECT_EQ(marker(), 4);
}

TEST_F(GeneralManagerTest, AWellFormedFileThatCannotBePlayedIsRepairedSavedAndSaid) {
    // damage spoils a good record before launch, check looks at the repaired one, and said is the
    // part of the log line that must describe the repair.
    struct row {
        const char* name;
        std::function<void(SaveData&)> damage;
        std::function<void(const SaveData&)> check;
        const char* said;
    };
    const row rows[] = {
        {"levels past the list",
         [](SaveData& d) { d.totalLvl = 200, d.currentlvl = 999, d.totalUnlockLevel = 300; },
         [](const SaveData& d) {
             // The list grows to 200, then the two level numbers are held to that length: 999 and
             // 300 both become 200.
             EXPECT_EQ(d.gameLvl_Data.size(), 200u);
             EXPECT_EQ(d.currentlvl, 200);
             EXPECT_EQ(d.totalUnlockLevel, 200);
             EXPECT_EQ(d.gameLvl_Data[2].lvlStars, 1);  // what was earned stays
         },
         "level list of 5 filled to 200"},
        {"empty level list", [](SaveData& d) { d.gameLvl_Data.clear(); },
         [](const SaveData& d) {
             // Stops this check before an empty list is indexed. An ASSERT inside a lambda leaves
             // just the lambda, so the remaining rows still run.
             ASSERT_EQ(d.gameLvl_Data.size(), 200u);
             // A list rebuilt from nothing must open level 1 by itself, as the scene's own entries
             // are all locked.
             EXPECT_TRUE(d.gameLvl_Data[0].isUnlocked);
         },
         "level list of 0 filled to 200"},
        {"negative coins", [](SaveData& d) { d.totalCoins = -50; },
         [](const SaveData& d) { EXPECT_EQ(d.totalCoins, 0); }, "totalCoins -50 -> 0"},
        {"negative unlock level", [](SaveData& d) { d.totalUnlockLevel = -3; },
         [](const SaveData& d) { EXPECT_EQ(d.totalUnlockLevel, 1); }, "totalUnlockLevel -3 -> 1"},
        {"stars outside 0..3",
         [](SaveData& d) { d.gameLvl_Data[1].lvlStars = 7, d.gameLvl_Data[3].lvlStars = -1; },
         [](const SaveData& d) {
             // Values are moved to the nearest end of the range: 7 becomes 3 and -1 becomes 0,
             // which makes the two levels in the message.
             EXPECT_EQ(d.gameLvl_Data[1].lvlStars, 3);
             EXPECT_EQ(d.gameLvl_Data[3].lvlStars, 0);
         },
         "stars of 2 level(s) kept to 0..3"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SaveData odd = old_player();
        // Every row claims 200 levels, while old_player lists five. The list is therefore filled
        // in the other rows as well, and their own repair is one part among several in the log
        // line.
        odd.totalLvl = 200;
        r.damage(odd);
        write_progress(odd);
        // Without this, a repair line from an earlier row could satisfy the search below.
        log.clear();
        General_Manager& gm = launch(3, new_player(200), /*marker=*/4);
        r.check(gm.SaveData);
        EXPECT_EQ(on_disk(), gm.SaveData);  // written back repaired
        bool said = false;
        // Both texts must stand in the same line, so a repair described outside the "progress
        // repaired" report does not count.
        for (const std::string& line : log)
            said |=
                line.find("progress repaired") != std::string::npos && line.find(r.said) != std::string::npos;
        EXPECT_TRUE(said) << ::testing::PrintToString(log);
        stop_runtime();
    }
    // A sound file is not rewritten or reported.
    write_progress(old_player());
    log.clear();
    launch(3, new_player(5), /*marker=*/4);
    for (const std::string& line : log) EXPECT_EQ(line.find("progress repaired"), std::string::npos) << line;
}

TEST_F(GeneralManagerTest, ProgressThatCannotBeWrittenIsSaidOnceInTheGameAndInTheLog) {
    // A folder where the temporary file of every save goes: each save fails, as on a full or read-only disk.
    fs::create_directories(data.path() / "SaveData.json.tmp");
    write_scene(3, new_player(5));
    start_runtime({"Scenes/Start"});
    // The platform system holds the current toast, so it is added before the first frame, in which
    // the failing save happens. Headless mode lets the test read the toast without a window.
    rt().add_system(std::make_unique<engine::platform>(rt(), engine::platform_options{.headless = true}));
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(0, &error)) << error;
    step();
    const engine::toast_message* shown = engine::platform::of(rt())->current_toast();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, General_Manager::save_failed_toast);
    EXPECT_TRUE(logged("progress not saved"));
    step(50);  // the toast is gone; a later failed save logs again but does not toast again
    // Clears the first failure, so that the log check below can be met only by the second one.
    log.clear();
    General_Manager::Instance->SaveDataToJson();
    step();
    EXPECT_TRUE(logged("progress not saved"));
    EXPECT_EQ(engine::platform::of(rt())->current_toast(), nullptr);
}

TEST_F(GeneralManagerTest, LosingFocusSavesAndTheBackupHoldsThePreviousSave) {
    General_Manager& gm = launch(3, new_player(5));
    std::string first = read_text(progress());
    gm.SaveData.totalCoins = 777;
    rt().send_application_focus(true);
    // Gaining focus must not save: the change to 777 is still in memory while the disk shows 100.
    EXPECT_EQ(on_disk().totalCoins, 100);
    rt().send_application_focus(false);
    EXPECT_EQ(on_disk().totalCoins, 777);
    // The backup is compared as text with the save that was replaced, which is the first-launch
    // record with 100 coins.
    EXPECT_EQ(read_text(data.path() / "SaveData.json.bak"), first);
}

TEST_F(GeneralManagerTest, SaveBeforeStartUpIsIgnored) {
    write_scene(3, new_player(5));
    start_runtime({"Scenes/Start"});
    // The manager exists now, but no frame has run, so start-up has not given it a path.
    ASSERT_TRUE(rt().load_scene_now(0));
    General_Manager::Instance->SaveDataToJson();  // no path yet
    EXPECT_FALSE(fs::exists(progress()));
    // The save must also leave the marker unset; otherwise the real start-up would find a marker
    // before any progress was written.
    EXPECT_EQ(marker(), -100);
}

TEST_F(GeneralManagerTest, SecondCopyFromAReloadRemovesItself) {
    General_Manager& gm = launch(3, new_player(5));
    // The first manager outlives the reload, so the same scene brings in a second one beside it.
    ASSERT_TRUE(rt().load_scene_now(0));
    step(2);
    // Comparing addresses shows that the original stays, with its loaded progress, and not the
    // newcomer.
    EXPECT_EQ(General_Manager::Instance.get(), &gm);
    int copies = 0;
    for (auto& r : rt().roots()) copies += r->get_component<General_Manager>() != nullptr;
    EXPECT_EQ(copies, 1);
    // The extra copy must go without running the launch counter, or every return to this scene
    // would count as a launch.
    EXPECT_EQ(rt().prefs().get_int("SessionCount"), 1);
}

TEST_F(GeneralManagerTest, PlayTimeCountdownStepsOncePerSecondAndStops) {
    General_Manager& gm = launch(3, new_player(5));
    gm.totalTimeForGift = 3;
    gm.isTimerStart = true;
    // 0.125 has an exact binary form, so eight frames add up to exactly 1. The countdown steps
    // when more than one second has gathered, so this tests the border itself.
    step(8, 0.125);  // exactly 1 s accumulated: not yet a step
    EXPECT_EQ(gm.SaveData.TotalTimeinGame, 0);
    // The nine frames give 1.125 s and the launch frame the other 0.1. Of 3 seconds 1.775 remain,
    // shown as 0 minutes and 1 second. The fill value and the total run one second ahead of real
    // time: 1.225 + 1 = 2.225.
    step(1, 0.125);  // real time since start is now 1.225 s
    EXPECT_EQ(gm.mins, 0);
    EXPECT_EQ(gm.secs, 1);
    EXPECT_FLOAT_EQ(gm.playTime_fillerVal, 2.225f / 3);
    EXPECT_FLOAT_EQ(gm.SaveData.TotalTimeinGame, 2.225f);
    EXPECT_TRUE(gm.isTimerStart);
    // Another nine frames are needed to pass one second again. That leaves 3 - 2.35 = 0.65
    // seconds, which is less than a whole second, so the timer switches itself off.
    step(9, 0.125);  // 2.35 s: less than a second left
    EXPECT_FALSE(gm.isTimerStart);
    EXPECT_EQ(gm.secs, 0);
}

}  // namespace
