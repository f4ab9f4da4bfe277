// Where the source tree's assets and test data are, for tests that load real content.
#pragma once

#include <filesystem>

namespace test_support {

// The assets/ folder of the source tree.
const std::filesystem::path& asset_dir();
// The tests/data folder of the source tree.
const std::filesystem::path& test_data_dir();
// The build's generated assets (the synthesised sounds).
const std::filesystem::path& generated_dir();

}  // namespace test_support
