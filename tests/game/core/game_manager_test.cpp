// The level session: which template a level shows, what the screen and analytics get at its start, the
// replacement dialogue lines, the reward rules, and levels that cannot be built.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ui_text.h"
#include "src/core/hints/Hints_Manager.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/core/session/level_launch.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "tests/game/core/game_fixture.h"

namespace {

using mindbend::testing::event_names;
using mindbend::testing::immediate;
using mindbend::testing::write_text;

// Tests how a level session starts and what it pays, with small JSON scenes and level templates
// written to the asset folder. The order matters: templates and settings are written first,
// start_game loads the start scene, then play opens a level, adds a screen and runs one frame. The
// session picks its template in that first frame, so a test that wants other conditions changes
// GameManager between opening and stepping. RewardTest skips the scenes and runs no frame at all,
// so the values it sets by hand stay in place.
const std::vector<std::string> lose_lines = {"lose a", "lose b", "lose c", "lose d", "lose e", "lose f"};
const std::vector<std::string> win_lines = {"win a", "win b", "win c", "win d", "win e", "win f", "win g"};

std::string json_list(const std::vector<std::string>& v) {
    return nlohmann::json(v).dump();
}

class GameManagerTest : public mindbend::testing::game_fixture {
protected:
    // The two line lists reach GameManager through the gameplay scene. The start scene has no
    // alternative order; a test that needs one calls write_start_scene again before start_game and
    // overwrites the file.
    void SetUp() override {
        write_asset("Scenes/Menu", R"({"scene": true, "objects": [{"name": "MainMenu"}]})");
        write_asset("Scenes/Gameplay", R"({"scene": true, "objects": [{"name": "GameManager", "components": [
            {"type": "GameManager", "lvlFailedDialogs": )" +
                                           json_list(lose_lines) + R"(, "lvlWinDialogs": )" +
                                           json_list(win_lines) + "}]}]}");
        write_start_scene({});
    }

    void write_start_scene(const std::vector<int>& changed_levels) {
        SaveData initial;
        // Records numbered 1 to 200 with no stars; progress begins at level 1.
        for (int n = 1; n <= 200; ++n) initial.gameLvl_Data.push_back({false, n, 0});
        initial.totalLvl = 200;
        initial.currentlvl = initial.totalUnlockLevel = 1;
        write_asset("Scenes/Start", R"({"scene": true, "objects": [
            {"name": "Analytics_Manager", "components": [{"type": "Analytics_Manager"}]},
            {"name": "General_Manager", "components": [{"type": "General_Manager", "Json_Version": 2,
             "ChangedLevels": )" + nlohmann::json(changed_levels).dump() +
                                        R"(, "SaveData": )" + engine::to_json_text(initial) + "}]}]}");
    }

    // A template whose LvlInfo names its number, so a test sees which template a level shows.
    void write_level(int template_no, const std::string& question = "") {
        nlohmann::json info = {
            {"type", "LvlInfo"},
            {"level", template_no},
            {"question", question.empty() ? "Question " + std::to_string(template_no) : question},
            {"winDialogue", "own win"},
            {"LoseDialogue", "own lose"}};
        // An empty argument already means the default text, so a dash asks for a level with no
        // question.
        if (question == "-") info["question"] = "";
        // The outer braces hold only pairs that begin with a string and so become a JSON object;
        // the braces round info make an array with one component.
        write_asset(
            "Level/" + std::to_string(template_no),
            nlohmann::json{{"name", "Level_" + std::to_string(template_no)}, {"components", {info}}}.dump());
    }

    void start_game(mindbend::analytics_settings analytics = immediate()) {
        // The order fixes the scene numbers: the menu is 1, which is what the tests of a failed
        // start check.
        start_runtime({"Scenes/Start", "Scenes/Menu", "Scenes/Gameplay"}, std::move(analytics));
        std::string error;
        ASSERT_TRUE(rt().load_scene_now(mindbend::splash_scene, &error)) << error;
    }

    // Opens level n as --level does, with a gameplay screen holding the texts, and runs its first frame.
    GameManager& play(int level) {
        std::string error;
        EXPECT_TRUE(mindbend::open_level_directly(rt(), level, 0.1, &error)) << error;
        // Before the step, because the first frame writes the question and level name to it.
        add_screen();
        step();
        EXPECT_TRUE(GameManager::Instance);
        return *GameManager::Instance;
    }

    void add_screen() {
        engine::object* screen = rt().create_object("GP_UI");
        GP_UI_Manager* ui = screen->add_component<GP_UI_Manager>();
        GP_UI_Manager::Instance = ui;
        engine::object* banner = rt().create_object("Question_BG", screen);
        ui->Question_BG = banner;
        ui->Question_Text = rt().create_object("Question_Text", banner)->add_component<engine::ui_text>();
        ui->levelName_Text = rt().create_object("levelName_Text", screen)->add_component<engine::ui_text>();
    }

    GP_UI_Manager& screen() { return *GP_UI_Manager::Instance; }
    Analytics_Manager& analytics() { return *Analytics_Manager::Instance; }
    General_Manager& progress() { return *General_Manager::Instance; }
};

TEST_F(GameManagerTest, LevelStartBuildsTheTemplateAndFillsTheScreen) {
    write_level(3);
    start_game();
    GameManager& gm = play(3);

    EXPECT_EQ(gm.current_Level_NO, 3);
    ASSERT_TRUE(gm.current_Level);
    EXPECT_EQ(gm.current_Level->name, "Level_3");
    ASSERT_TRUE(gm.current_Level_Object);
    EXPECT_EQ(gm.current_Level_Object->level, 3);
    EXPECT_EQ(screen().Question_Text->text, "Question 3");
    EXPECT_TRUE(screen().Question_BG->active_self());
    EXPECT_EQ(screen().levelName_Text->text, "LEVEL 3");
    // The whole list is compared, so a level start reported twice would fail as well.
    EXPECT_EQ(event_names(data.path()), (std::vector<std::string>{"Session1", "LevelStart_3"}));
    EXPECT_EQ(gm.general_Manager.get(), &progress());
    EXPECT_FALSE(gm.IsGamePlayHalted);
    EXPECT_EQ(gm.Stars, 0);
    EXPECT_EQ(gm.Reward, 0);
    EXPECT_EQ(gm.usedhint, 0);
}

TEST_F(GameManagerTest, ALevelWithoutQuestionHidesTheBanner) {
    write_level(2, "-");
    start_game();
    play(2);
    EXPECT_FALSE(screen().Question_BG->active_self());
    EXPECT_EQ(screen().Question_Text->text, "");
    EXPECT_EQ(screen().levelName_Text->text, "LEVEL 2");
}

TEST_F(GameManagerTest, AlternativeOrderPicksTheTemplateButKeepsTheNumber) {
    // The order becomes 5, 1, 3, 4 and so on up to 200. The entry at index level - 1 names the
    // template: level 1 shows template 5 and level 2 shows template 1, while the label and the
    // event keep the level's own number.
    std::vector<int> order = {5, 1};
    for (int n = 3; n <= 200; ++n) order.push_back(n);
    write_start_scene(order);
    // Template 2 exists too, so a lookup that ignores the order shows a wrong number instead of
    // failing to load.
    for (int n : {1, 2, 5}) write_level(n);
    auto remote = data.path() / "remote.json";
    write_text(remote, R"({"Levels_Priority": true})");
    start_game(immediate(remote));

    GameManager& gm = play(1);
    EXPECT_TRUE(analytics().Levels_Priority);
    EXPECT_EQ(gm.current_Level_NO, 5);
    EXPECT_EQ(gm.current_Level_Object->level, 5);
    EXPECT_EQ(screen().Question_Text->text, "Question 5");
    EXPECT_EQ(screen().levelName_Text->text, "LEVEL 1");
    EXPECT_EQ(event_names(data.path()).back(), "LevelStart_1");

    progress().SaveData.currentlvl = 2;
    ASSERT_TRUE(rt().load_scene_now(mindbend::gameplay_scene));
    add_screen();
    step();
    EXPECT_EQ(GameManager::Instance->current_Level_Object->level, 1);
    EXPECT_EQ(screen().levelName_Text->text, "LEVEL 2");
}

TEST_F(GameManagerTest, WithTheSwitchOffOrNoEntryTheLevelShowsItsOwnTemplate) {
    write_start_scene({5, 1});
    for (int n : {1, 3, 5}) write_level(n);
    auto remote = data.path() / "remote.json";

    write_text(remote, R"({"Levels_Priority": false})");
    start_game(immediate(remote));
    EXPECT_EQ(play(1).current_Level_Object->level, 1);
    stop_runtime();

    write_text(remote, R"({"Levels_Priority": true})");
    start_game(immediate(remote));
    EXPECT_EQ(play(3).current_Level_Object->level, 3);  // the order has no third entry
}

TEST_F(GameManagerTest, LoseLineIsReplacedFrom31ExceptFor65To100) {
    // Pairs on both sides of each edge: 30 and 31, 64 and 65, 100 and 101.
    struct row {
        int level;
        bool replaced;
    } rows[] = {{1, false},  {30, false},  {31, true},  {64, true},
                {65, false}, {100, false}, {101, true}, {200, true}};
    for (auto& r : rows) write_level(r.level);
    start_game();
    for (auto& r : rows) {
        GameManager& gm = play(r.level);
        const std::string& line = gm.current_Level_Object->LoseDialogue;
        if (r.replaced) {
            // Which line is drawn is random, so the test asks only that it comes from the list.
            EXPECT_NE(std::find(lose_lines.begin(), lose_lines.end(), line), lose_lines.end())
                << "level " << r.level << ": " << line;
        } else {
            EXPECT_EQ(line, "own lose") << "level " << r.level;
        }
        EXPECT_EQ(gm.current_Level_Object->winDialogue, "own win") << "the start never changes the win line";
    }
}

TEST_F(GameManagerTest, ReplacementLinesAreDrawnFromEveryEntry) {
    write_level(31);
    write_level(101);
    start_game();
    GameManager& gm = play(31);
    std::set<std::string> lose_seen;
    // With even draws, one given line of six is missed in 300 tries with a chance of (5/6)^300,
    // about 10^-24, so a missing line means one that cannot be drawn.
    for (int i = 0; i < 300; ++i) {
        gm.GetLoseDiaLogs();
        lose_seen.insert(gm.current_Level_Object->LoseDialogue);
    }
    EXPECT_EQ(lose_seen, std::set<std::string>(lose_lines.begin(), lose_lines.end()));

    gm.GetwinDiaLogs();
    EXPECT_EQ(gm.current_Level_Object->winDialogue, "own win");  // 31 < 101

    // A new reference, since opening level 101 replaces the scene that gm belonged to.
    GameManager& later = play(101);
    std::set<std::string> win_seen;
    for (int i = 0; i < 300; ++i) {
        later.GetwinDiaLogs();
        win_seen.insert(later.current_Level_Object->winDialogue);
    }
    EXPECT_EQ(win_seen, std::set<std::string>(win_lines.begin(), win_lines.end()));
}

TEST_F(GameManagerTest, ShortDialogueListsAreReadInsideTheirBounds) {
    write_level(40);
    write_level(150);
    start_game();
    GameManager& gm = play(40);
    gm.lvlFailedDialogs = {"only"};
    gm.lvlWinDialogs.clear();
    for (int i = 0; i < 50; ++i) gm.GetLoseDiaLogs();
    EXPECT_EQ(gm.current_Level_Object->LoseDialogue, "only");
    // Win lines are replaced from 101 on, judged by the saved current level. Without this change
    // level 40 would keep its line anyway and the empty list would not be tested.
    progress().SaveData.currentlvl = 150;
    gm.GetwinDiaLogs();
    EXPECT_EQ(gm.current_Level_Object->winDialogue, "own win");
}

TEST_F(GameManagerTest, TestModeLoadsTheNamedTemplateAndKeepsItsLoseLine) {
    write_level(7);
    write_level(40);
    start_game();
    std::string error;
    ASSERT_TRUE(mindbend::open_level_directly(rt(), 40, 0.1, &error)) << error;
    // Set after opening and before the first frame, which is when the session chooses. Template 7
    // then wins over level 40, while the event still reports 40; the lose line stays although 40
    // lies in the replaced range 31 to 64.
    GameManager::Instance->isTestMode = true;
    GameManager::Instance->current_Level_NO = 7;
    step();
    EXPECT_EQ(GameManager::Instance->current_Level_Object->level, 7);
    EXPECT_EQ(GameManager::Instance->current_Level_Object->LoseDialogue, "own lose");
    EXPECT_EQ(event_names(data.path()).back(), "LevelStart_40");
}

TEST_F(GameManagerTest, TestModeCanUseALevelAlreadyInTheScene) {
    start_game();
    std::string error;
    // No template was written, so opening must be told to go ahead without one.
    ASSERT_TRUE(mindbend::open_level_directly(rt(), 1, 0.1, &error, mindbend::unknown_level::open_gameplay))
        << error;
    engine::object* placed = rt().create_object("Placed");
    placed->add_component<LvlInfo>()->level = 77;
    GameManager::Instance->isTestMode = true;
    GameManager::Instance->LoadFromHierarchy = true;
    GameManager::Instance->testLevel = placed;
    step();
    EXPECT_EQ(GameManager::Instance->current_Level.get(), placed);
    EXPECT_EQ(GameManager::Instance->current_Level_Object->level, 77);
}

// One way for a level template to be unusable, with the part of the error text that tells it from
// the others.
struct broken_level {
    const char* name;
    const char* text;  // null: no template at all
    const char* cause;
};

class BrokenLevelTest : public GameManagerTest, public ::testing::WithParamInterface<broken_level> {};

TEST_P(BrokenLevelTest, GoesBackToTheLevelSelectionWithOneLine) {
    if (GetParam().text) write_asset("Level/12", GetParam().text);
    start_game();
    std::string error;
    ASSERT_TRUE(mindbend::open_level_directly(rt(), 12, 0.1, &error, mindbend::unknown_level::open_gameplay))
        << error;
    add_screen();
    // Start-up lines are dropped so that only the failed start is counted.
    log.clear();
    step();
    std::vector<std::string> about_level;
    for (auto& line : log)
        if (line.find("level 12") != std::string::npos || line.find("Level/12") != std::string::npos)
            about_level.push_back(line);
    ASSERT_EQ(about_level.size(), 1u) << ::testing::PrintToString(log);
    EXPECT_EQ(about_level[0].rfind("error: level 12 not started: ", 0), 0u) << about_level[0];
    EXPECT_NE(about_level[0].find(GetParam().cause), std::string::npos) << about_level[0];
    // A failed start sends the player back: the preference is 1 and the menu scene is active, with
    // no level object left and no LevelStart event sent.
    EXPECT_EQ(rt().prefs().get_int(mindbend::pref::LevelSelection_Manager), 1);
    EXPECT_EQ(rt().active_scene(), 1);
    EXPECT_EQ(rt().find("Level_12"), nullptr);
    EXPECT_EQ(event_names(data.path()), std::vector<std::string>{"Session1"});
}

// The name field becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Templates, BrokenLevelTest,
    ::testing::Values(broken_level{"missing", nullptr, "no such resource"},
                      broken_level{"not_json", R"({"name": "Level_12", )", "not valid JSON"},
                      broken_level{"unknown_field",
                                   R"({"name": "Level_12", "components": [{"type": "LvlInfo", "levl": 12}]})",
                                   "LvlInfo.levl: unknown field"},
                      broken_level{"no_descriptor", R"({"name": "Level_12"})", "no LvlInfo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, OutOfRangeProgressNeverStartsAMissingLevel) {
    SaveData odd;
    odd.totalLvl = 200;
    odd.currentlvl = 999;
    odd.totalUnlockLevel = 999;
    odd.gameLvl_Data = {{true, 1, 7}, {true, 2, 3}, {false, 3, 0}, {false, 4, 0}, {false, 5, 0}};
    write_text(data.path() / "SaveData.json", engine::to_json_text(odd));
    write_level(5);
    // Five entries for five records; level 999 lies beyond both, so it falls back to its own
    // template, which doesn't exist. Template 5 does, so a number clamped to the list would start
    // a level instead of giving the error.
    std::vector<int> order(5, 5);
    write_start_scene(order);
    auto remote = data.path() / "remote.json";
    write_text(remote, R"({"Levels_Priority": true})");
    start_game(immediate(remote));
    rt().prefs().set_int(mindbend::pref::SetOldData1, 3);

    step();  // start-up repairs what the file holds (progress repair has its own tests) ...
    // ... so the record is put out of range in memory, as a fault elsewhere could leave it.
    progress().SaveData = odd;
    ASSERT_TRUE(rt().load_scene_now(mindbend::gameplay_scene));
    add_screen();
    step();
    EXPECT_EQ(rt().active_scene(), 1);
    EXPECT_TRUE(logged("error: level 999 not started: Level/999: no such resource"));
    // The failed start must not touch the stars already earned.
    EXPECT_EQ(progress().SaveData.gameLvl_Data[0].lvlStars, 7);
}

TEST_F(GameManagerTest, AValueReadEarlyIsKeptWhenTheRemoteValueArrivesLate) {
    write_level(1);
    auto remote = data.path() / "remote.json";
    write_text(remote, R"({"base_value": 40})");
    mindbend::analytics_settings s = immediate(remote);
    s.fetch_latency = 2.0;
    start_game(s);
    step();
    progress().SaveData.currentlvl = 1;
    ASSERT_TRUE(rt().load_scene_now(mindbend::gameplay_scene));
    step();
    GameManager& early = *GameManager::Instance;
    EXPECT_EQ(early.valueFromRemoteConfig, 15);
    // 25 frames of 0.1 s are 2.5 s, past the fetch latency of 2 s. The running session keeps the
    // 15 it copied in its first frame, so its reward does not change midway; only the next session
    // sees 40.
    step(25);
    ASSERT_TRUE(analytics().remoteValuesFetched);
    EXPECT_EQ(analytics().maineReward_RC_Fetch, 40);
    EXPECT_EQ(early.valueFromRemoteConfig, 15);
    EXPECT_EQ(early.CalReward(), 15);

    ASSERT_TRUE(rt().load_scene_now(mindbend::gameplay_scene));
    step();
    EXPECT_EQ(GameManager::Instance->valueFromRemoteConfig, 40);
}

class RewardTest : public mindbend::testing::game_fixture {
protected:
    void SetUp() override {
        start_runtime();
        auto* gm = rt().create_object("General_Manager")->add_component<General_Manager>();
        gm->SaveData.currentlvl = 4;
        session = rt().create_object("GameManager")->add_component<GameManager>();
        session->valueFromRemoteConfig = 15;
        hints = rt().create_object("Hint_Canvas")->add_component<Hints_Manager>();
        hints->hintPrices = {7, 14, 21};
        session->hints_Manager = hints;
    }
    GameManager* session = nullptr;
    Hints_Manager* hints = nullptr;
};

// The reward is base + 2 * level - 2: level 4 gives 15 + 8 - 2 = 21, level 1 gives 15, level 10
// gives 33.
TEST_F(RewardTest, RewardGrowsWithTheLevel) {
    EXPECT_EQ(session->CalReward(), 21);
    General_Manager::Instance->SaveData.currentlvl = 1;
    EXPECT_EQ(session->CalReward(), 15);
    General_Manager::Instance->SaveData.currentlvl = 10;
    EXPECT_EQ(session->CalReward(), 33);
}

// The price at index hints - 1 is taken off the full reward and is not summed with those before
// it: two hints give 21 - 14 = 7, not 21 - 7 - 14 = 0. Three hints give 21 - 21 = 0, and the
// counts tried outside 0 to 3 give no stars and no reward.
TEST_F(RewardTest, StarsAndRewardByHintsUsed) {
    struct row {
        int hints_used;
        int stars;
        int reward;
    } rows[] = {{0, 3, 21}, {1, 2, 14}, {2, 1, 7}, {3, 0, 0}, {5, 0, 0}, {-1, 0, 0}};
    for (auto& r : rows) {
        session->CalculateHintReward(r.hints_used);
        EXPECT_EQ(session->Stars, r.stars) << r.hints_used;
        EXPECT_EQ(session->Reward, r.reward) << r.hints_used;
    }
}

TEST_F(RewardTest, MissingPricesCountAsZero) {
    // Two hints look for a second price that is not there, so nothing is taken off, though the
    // star count still drops.
    hints->hintPrices = {7};
    session->CalculateHintReward(2);
    EXPECT_EQ(session->Stars, 1);
    EXPECT_EQ(session->Reward, 21);
    // Without a hints manager the price counts as 0 as well, instead of the call failing.
    session->hints_Manager.reset();
    session->CalculateHintReward(1);
    EXPECT_EQ(session->Reward, 21);
}

}  // namespace
