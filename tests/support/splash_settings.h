// The progress owner's settings as the splash scene gives them to a new player.
#pragma once

#include <nlohmann/json.hpp>

namespace test_support {

// The `General_Manager` component of assets/Scenes/Splash.json (its initial record under "SaveData" and
// the alternative order under "ChangedLevels"); null when the scene does not parse or has none.
nlohmann::json splash_progress_manager();

}  // namespace test_support
