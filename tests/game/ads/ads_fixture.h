// Shared set-up of the advertising tests: a runtime with the platform stand-in (its meminfo file in the
// test's data folder), the simulated ad SDK with settings the test chooses, and the manager object as
// the splash scene holds it: Ads_Manager and AdNetwork_Controller with the overlay, the full-screen
// backdrop and the banner placeholder as children.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "src/services/ads/AdNetwork_Controller.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/ads/sim_sdk.h"
#include "tests/game/core/game_fixture.h"

namespace ads_test {

// Settings with the SDK's defaults (every load fills after 0.3 s, initialisation after 0.1 s).
inline sim_ads::settings defaults() {
    return {};
}

// A /proc/meminfo text with this much available memory.
std::string meminfo_with(long available_kb);

struct setup_options {
    sim_ads::settings sdk = defaults();
    bool offline = false;
    long available_kb = 2L * 1024 * 1024;  // 2 GB: every gate passes
    bool adapter = true;
    bool test_mode = true;
    std::vector<std::string> scenes;  // build index -> resource path; empty: no scenes
};

class ads_fixture : public mindbend::testing::game_fixture {
protected:
    // Builds the runtime and the manager object; nothing has run a frame yet.
    void setup(setup_options options = {});

    // Runs frames of dt for about `seconds`.
    void run(double seconds, double dt = 0.02);
    // Runs frames until pred holds (true) or max_seconds pass (false).
    bool run_until(const std::function<bool()>& pred, double max_seconds, double dt = 0.02);
    // Runs until the SDK is initialised and every enabled format has had time to load.
    void run_until_loaded();
    // Starts a break and returns a counter of the callback's runs.
    int* break_with_counter(int ad_index);

    void write_meminfo(long available_kb);
    void write_meminfo_text(const std::string& text);
    std::filesystem::path meminfo_file() const { return data.path() / "meminfo"; }

    sim_ads::sdk& sdk() { return sim_ads::sdk::of(rt()); }
    engine::platform& platform() { return *engine::platform::of(rt()); }
    int loads_of(sim_ads::ad_format f) const;

    Ads_Manager* ads = nullptr;
    AdNetwork_Controller* net = nullptr;
    engine::object* manager = nullptr;
    engine::object* ad_break = nullptr;
    engine::object* backdrop = nullptr;  // Canvas_TransparencyRemoval
    engine::object* ad_space = nullptr;
    engine::ui_text* counter = nullptr;

private:
    std::vector<std::unique_ptr<int>> counters_;
};

}  // namespace ads_test
