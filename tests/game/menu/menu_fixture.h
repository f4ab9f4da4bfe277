// Shared set-up of the menu tests: the game as the app builds it (every engine system, the splash scene
// with its long-lived managers, the simulated ad SDK) over a copy of the asset folder and a data folder
// that stays for the whole test, so a test can launch the game again as a player would. Taps go through
// the input system at an object's screen point.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "src/core/level_selection/LevelSelection_Manager.h"
#include "src/core/save/General_Manager.h"
#include "src/meta/menu/MenuManager.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/ads/sim_sdk.h"
#include "tests/game/core/game_fixture.h"

namespace menu_test {

struct launch_options {
    bool offline = false;
    // Remote configuration values as the service fetches them ({"Ist_session": 2}); empty: the defaults.
    std::string remote_json;
    // Applied to the progress record once start-up has loaded it.
    std::function<void(SaveData&)> progress;
};

// A record of `total` levels with `unlocked` of them open; entry n has stars(n).
std::function<void(SaveData&)> progress_of(int unlocked, int total, std::function<int(int)> stars = nullptr);

class menu_fixture : public mindbend::testing::game_fixture {
protected:
    static constexpr double dt = 0.02;

    // A new run of the game over this test's data folder: the splash scene is loaded and has not run.
    void launch(launch_options o = {});
    // A launch that goes to the main menu as soon as start-up is over, without the splash's wait.
    void open_menu(launch_options o = {});
    // Runs the splash's start-up (progress loaded, remote values settled) and applies o.progress.
    void finish_start_up(const launch_options& o);

    void run(double seconds);
    bool run_until(const std::function<bool()>& pred, double max_seconds);
    // Finger 0 down on the object's screen point for one frame, then up.
    void tap(const std::string& path);
    engine::object* find(const std::string& path);
    bool active(const std::string& path);
    void screenshot(const std::filesystem::path& file);

    MenuManager& menu() { return *MenuManager::instance; }
    SaveData& save() { return General_Manager::Instance->SaveData; }
    LevelSelection_Manager* selection();
    sim_ads::sdk& sdk() { return sim_ads::sdk::of(rt()); }
    std::vector<std::string> events() const { return mindbend::testing::event_names(data.path()); }
    bool has_event(const std::string& name) const;
    int count_event(const std::string& name) const;
    int count_logged(const std::string& part) const;

    engine::input_system* input = nullptr;
    engine::render_system* render = nullptr;
    engine::platform* platform = nullptr;

private:
    bool assets_copied_ = false;
};

}  // namespace menu_test
