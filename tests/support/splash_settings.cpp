/*
 * Finds the first object named General_Manager that has components and hands back a copy of its
 * first component.
 */
#include "tests/support/splash_settings.h"

#include <fstream>

#include "tests/support/source_paths.h"

namespace test_support {

nlohmann::json splash_progress_manager() {
    std::ifstream in(asset_dir() / "Scenes" / "Splash.json");
    const auto splash =
        nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    // A missing file ends here too: with exceptions off, the failed parse gives a discarded value,
    // which is not an object.
    if (!splash.is_object() || !splash.contains("objects")) return nullptr;
    for (const auto& object : splash["objects"])
        if (object.value("name", "") == "General_Manager" && object.contains("components") &&
            !object["components"].empty())
            return object["components"][0];
    return nullptr;
}

}  // namespace test_support
