// The content validator: every scene, canvas, prefab and level template under assets/ loads without an
// error or a warning, every level describes itself fully (its LvlInfo, hints, lines and a stage), every
// level comes with its two playthrough scripts, and every level starts in the gameplay scene cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/input/script.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/core/session/level_launch.h"
#include "src/core/stage/BaseStage.h"
#include "src/services/ads/sim_sdk.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/engine_setup.h"
#include "src/wiring/game_types.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"
#include "tests/support/splash_settings.h"

namespace {

namespace fs = std::filesystem;

const fs::path assets = test_support::asset_dir();
// The playthrough scripts sit in a `levels` folder beside the test data folder, not inside it.
const fs::path playthroughs = test_support::test_data_dir().parent_path() / "levels";

// Levels that show no question banner, each with the reason the picture needs none.
const std::map<int, std::string> levels_without_question = {};

// The level number of a resource path "Level/N"; 0 for anything else.
int level_number(const std::string& path) {
    const std::string prefix = "Level/";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Level/12" passes, "Old/Level/12" does not.
    if (path.rfind(prefix, 0) != 0) return 0;
    const std::string rest = path.substr(prefix.size());
    // The digit check has to come before stoi, which would throw on "abc" and read "12b" as 12.
    // With it, "Level/12" gives 12, while "Level/12b" and a bare "Level/" give 0, which callers
    // treat as not a level.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), ::isdigit)) return 0;
    return std::stoi(rest);
}

// Selects by how a line begins, so a message that merely mentions "error:" further along is not
// counted.
std::vector<std::string> warnings_and_errors(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind("warn:", 0) == 0 || line.rfind("error:", 0) == 0) out.push_back(line);
    return out;
}

// Each entry starts with its own line break and indent, so the result can be appended directly to
// a failure message; an empty list adds nothing.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// The game's types and engine systems over the real asset folder, as the app builds them.
class content : public ::testing::Test {
protected:
    void SetUp() override {
        engine::runtime_config cfg;
        cfg.asset_root = assets;
        cfg.data_folder = data.path();
        cfg.seed = 1;
        cfg.quiet_log = true;
        cfg.scenes = scene_list();
        rt = std::make_unique<engine::runtime>(cfg);
        // Capture begins before the types and systems are set up, so whatever they log also lands
        // in `log` and counts in the test that checks it for warnings.
        rt->log().capture(&log);
        mindbend::register_engine_types(rt->types());
        mindbend::register_game_types(rt->types());
        std::string error;
        ASSERT_TRUE(mindbend::install_engine_systems(*rt, {.headless = true}, &error)) << error;
    }

    // Static because SetUp needs the list for the configuration before a runtime exists. The parse
    // allows comments and does not throw on malformed text: the result is then not an object and
    // the list comes back empty, which the build list test reports.
    static std::vector<std::string> scene_list() {
        auto j = nlohmann::json::parse(engine::read_file(assets / "Scenes/build.json").value_or(""), nullptr,
                                       false, true);
        std::vector<std::string> out;
        if (j.is_object() && j.contains("scenes"))
            for (auto& s : j["scenes"]) out.push_back(s.get<std::string>());
        return out;
    }

    // The build list lies among the assets but is read by scene_list() instead, so it is left out
    // of the paths to load.
    std::vector<std::string> templates() const {
        std::vector<std::string> out;
        for (auto& p : rt->assets().all_templates())
            if (p != "Scenes/build") out.push_back(p);
        return out;
    }

    // A failed load marks the test as failed but does not stop it, so callers must check the
    // pointer for null before using it.
    const engine::template_resource* load(const std::string& path) {
        std::string error;
        const engine::template_resource* t = rt->assets().load_template(path, &error, rt.get());
        EXPECT_TRUE(t) << error;
        return t;
    }

    mindbend::testing::temp_folder data;
    std::vector<std::string> log;
    // Declared last so that it is destroyed first, while the captured log and the data folder it
    // was given still exist.
    std::unique_ptr<engine::runtime> rt;
};

// Collects the load errors instead of stopping at the first, so one run names every broken
// template. The check that paths were found keeps an empty asset folder from passing.
TEST_F(content, every_template_loads_without_errors_or_warnings) {
    const std::vector<std::string> paths = templates();
    ASSERT_FALSE(paths.empty());
    std::vector<std::string> errors;
    for (const auto& path : paths) {
        std::string error;
        if (!rt->assets().load_template(path, &error, rt.get())) errors.push_back(error);
    }
    EXPECT_TRUE(errors.empty()) << errors.size() << " templates do not load:" << joined(errors);
    EXPECT_TRUE(warnings_and_errors(log).empty()) << joined(warnings_and_errors(log));
}

TEST_F(content, every_scene_of_the_build_list_exists) {
    const std::vector<std::string> scenes = scene_list();
    ASSERT_FALSE(scenes.empty()) << "Scenes/build.json lists no scenes";
    for (const auto& s : scenes) {
        const engine::template_resource* t = load(s);
        if (t) {
            EXPECT_TRUE(t->is_scene) << s << " is not a scene file";
        }
    }
}

TEST_F(content, every_level_describes_itself) {
    // Looked up once and compared as pointers below: LvlInfo must match exactly, while a stage may
    // be any type derived from BaseStage.
    const engine::type_info* stage_type = rt->types().find<BaseStage>();
    const engine::type_info* info_type = rt->types().find<LvlInfo>();
    ASSERT_TRUE(stage_type && info_type);
    int levels = 0;
    for (const auto& path : templates()) {
        const int n = level_number(path);
        if (n == 0) continue;
        ++levels;
        SCOPED_TRACE(path);
        const engine::template_resource* t = load(path);
        if (!t) continue;
        // Makes the front() below valid. Being an ASSERT, it ends the whole test, whereas the
        // EXPECT checks let the remaining levels be examined.
        ASSERT_EQ(t->roots.size(), 1u);
        const engine::template_node& root = t->roots.front();
        EXPECT_EQ(root.name, "Level_" + std::to_string(n)) << "scripts address the level by this name";

        const engine::template_component* info = nullptr;
        for (const auto& c : root.components)
            if (c.type == info_type) info = &c;
        ASSERT_TRUE(info) << "no LvlInfo on the root";
        const engine::json& f = info->fields;
        // A missing key reads as an empty string, so an absent text and a blank one fail the same
        // check.
        auto text = [&](const char* key) {
            return f.contains(key) ? f[key].get<std::string>() : std::string();
        };
        // n is never 0 here, so a missing level number, which defaults to 0, fails as well as a
        // wrong one.
        EXPECT_EQ(f.value("level", 0), n);
        if (!levels_without_question.count(n)) {
            EXPECT_FALSE(text("question").empty()) << "a question, or a reason in levels_without_question";
        }
        const engine::json guides = f.value("guides", engine::json::array());
        EXPECT_TRUE(guides.size() == 2 || guides.size() == 3) << "two or three hints, not " << guides.size();
        for (const auto& g : guides) EXPECT_FALSE(g.get<std::string>().empty()) << "an empty hint";
        EXPECT_FALSE(text("winDialogue").empty());
        EXPECT_FALSE(text("LoseDialogue").empty());

        bool has_stage = false;
        // The stage may sit on any node of the template, unlike LvlInfo, which is looked for on
        // the root alone.
        engine::template_paths nodes(*t);
        for (const auto& [node, where] : nodes.nodes())
            for (const auto& c : node->components)
                has_stage = has_stage || (c.type && c.type->is_a(*stage_type));
        EXPECT_TRUE(has_stage) << "no component derived from BaseStage judges the level";
    }
    // Without this the test would pass when no path was recognised as a level.
    EXPECT_GT(levels, 0);
}

// Checks both directions: each level template needs two scripts that load, and each script file
// needs a level template. The scripts are only parsed here, not played.
TEST_F(content, every_level_has_a_solve_and_a_fail_script) {
    std::set<int> levels;
    for (const auto& path : templates())
        if (int n = level_number(path)) levels.insert(n);
    for (int n : levels)
        for (const char* kind : {".solve", ".fail"}) {
            const fs::path script = playthroughs / (std::to_string(n) + kind);
            std::string error;
            EXPECT_TRUE(engine::load_script(script, &error)) << "level " << n << ": " << error;
        }
    for (auto& e : fs::directory_iterator(playthroughs)) {
        if (e.path().extension() != ".solve" && e.path().extension() != ".fail") continue;
        const std::string stem = e.path().stem().string();
        // The digit test short-circuits, so stoi is not reached for a stem such as "intro";
        // "7.solve" needs level 7 in the set.
        EXPECT_TRUE(std::all_of(stem.begin(), stem.end(), ::isdigit) && levels.count(std::stoi(stem)))
            << e.path().filename() << " plays a level that has no template";
    }
}

// Each level opened as --level opens it, played untouched for a few seconds: nothing may complain.
TEST(content_live, every_level_starts_cleanly_in_the_gameplay_scene) {
    std::vector<int> levels;
    for (auto& e : fs::directory_iterator(assets / "Level")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".json" && std::all_of(stem.begin(), stem.end(), ::isdigit))
            levels.push_back(std::stoi(stem));
    }
    // Directory iteration has no specified order; sorting makes the levels run in the same
    // sequence each time.
    std::sort(levels.begin(), levels.end());
    for (int n : levels) {
        SCOPED_TRACE("level " + std::to_string(n));
        mindbend::testing::temp_folder data;
        engine::runtime_config cfg;
        cfg.asset_root = assets;
        cfg.data_folder = data.path();
        cfg.seed = 1;
        cfg.quiet_log = true;
        cfg.now = engine::parse_iso8601("2026-03-10T09:30:00+01:00");
        cfg.scenes = {"Scenes/Splash", "Scenes/MainMenu", "Scenes/Gameplay"};
        // A new runtime and data folder for each level, so saved progress or state from one cannot
        // affect the next.
        engine::runtime rt(cfg);
        std::vector<std::string> log;
        mindbend::register_engine_types(rt.types());
        mindbend::register_game_types(rt.types());
        std::string error;
        ASSERT_TRUE(mindbend::install_engine_systems(rt, {.headless = true}, &error)) << error;
        mindbend::analytics_service::install(rt, mindbend::testing::immediate());
        sim_ads::sdk::install(rt, {});
        ASSERT_TRUE(rt.load_scene_now(mindbend::splash_scene, &error)) << error;
        ASSERT_TRUE(mindbend::open_level_directly(rt, n, 0.02, &error)) << error;
        // Capture starts only once the level is open, so the warning check below covers the frames
        // played and not the setup.
        rt.log().capture(&log);
        // 150 steps of 0.02 s make 3 seconds of game time, with no input given.
        for (int frame = 0; frame < 150; ++frame) rt.step(0.02);
        const GameManager* gm = GameManager::Instance.get();
        ASSERT_TRUE(gm && gm->current_Level) << "the level did not start";
        EXPECT_EQ(rt.active_scene(), mindbend::gameplay_scene);
        EXPECT_FALSE(gm->IsGamePlayHalted) << "the level ended on its own";
        EXPECT_TRUE(warnings_and_errors(log).empty()) << joined(warnings_and_errors(log));
    }
}

// The alternative order (`ChangedLevels`, used when the remote switch asks for it) must name every level
// template once: a missing or repeated number leaves a level out of the game or opens nothing.
TEST(content_order, the_alternative_order_names_every_level_once_and_starts_with_the_tutorial) {
    const nlohmann::json manager = test_support::splash_progress_manager();
    ASSERT_TRUE(manager.is_object()) << "no General_Manager in the splash scene";
    const int total = manager.at("SaveData").at("totalLvl");
    std::vector<int> order = manager.at("ChangedLevels");
    ASSERT_FALSE(order.empty());
    // Must be checked before the sort, which would bring 1 to the front wherever it stood.
    EXPECT_EQ(order.front(), 1) << "the tutorial level comes first in either order";
    std::sort(order.begin(), order.end());
    // Builds 1 to total, with number n at index n - 1. For a total of 4, the order 1, 3, 2, 4
    // sorts to the same list, while 1, 3, 3, 4 differs, so this one comparison catches repeated,
    // missing and out-of-range numbers.
    std::vector<int> every(static_cast<std::size_t>(total));
    for (int n = 1; n <= total; ++n) every[static_cast<std::size_t>(n - 1)] = n;
    EXPECT_EQ(order, every);
    for (int n : every)
        EXPECT_TRUE(fs::exists(assets / "Level" / (std::to_string(n) + ".json"))) << "level " << n;
}

}  // namespace
