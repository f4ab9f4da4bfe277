// Shared set-up of the gameplay-screen tests: the game as the app builds it (every engine system, the
// splash managers, the simulated ad SDK) over a copy of the asset folder, so a test can add level
// templates of its own, and a level opened the way --level opens it. Taps go through the input system at
// the screen point of an object, as a player's finger would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/ui/script_targets.h"
#include "src/core/hints/Hints_Manager.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/save/General_Manager.h"
#include "src/core/session/GameManager.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/ads/sim_sdk.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "tests/game/core/game_fixture.h"

namespace hud_test {

struct game_options {
    bool offline = false;
    sim_ads::settings ads{};
    // Remote configuration values as the service would fetch them ({"Level_Fail": 1, ...}); empty: the
    // registered defaults.
    std::string remote_json;
    // Applied to the progress record before the level opens.
    std::function<void(SaveData&)> progress;
};

class hud_fixture : public mindbend::testing::game_fixture {
protected:
    static constexpr double dt = 0.02;

    // Builds the game and opens `level` in the gameplay scene; the scene has not run a frame yet.
    void open_level(int level, game_options options = {});
    // A level template of the test's own under the copied assets ("Level/<n>"), written before open_level;
    // it takes the place of the game's level n.
    void write_level(int n, const std::string& json);
    // A plain level whose stage is the base stage, with these hints.
    void write_plain_level(int n, const std::vector<std::string>& hints);

    void run(double seconds);
    bool run_until(const std::function<bool()>& pred, double max_seconds);
    // Waits for the full-screen test ad's close button and taps it; false when none appears in time.
    bool close_ad(double max_seconds = 6);
    // Finger 0 down on the object's screen point for one frame, then up (two frames in all).
    void tap(const std::string& path);
    engine::object* find(const std::string& path);
    bool active(const std::string& path);
    // Writes a screenshot of the next frame (for looking at a state; tests do not compare pixels).
    void screenshot(const std::filesystem::path& file);

    GameManager& gm() { return *GameManager::Instance; }
    GP_UI_Manager& ui() { return *GP_UI_Manager::Instance; }
    SaveData& save() { return General_Manager::Instance->SaveData; }
    Ads_Manager& ads() { return *Ads_Manager::instance; }
    Analytics_Manager& analytics() { return *Analytics_Manager::Instance; }
    std::vector<std::string> events() const { return mindbend::testing::event_names(data.path()); }
    bool has_event(const std::string& name) const;
    // The progress file as written on disk.
    nlohmann::json saved() const;

    engine::input_system* input = nullptr;
    engine::render_system* render = nullptr;
};

}  // namespace hud_test
