// A folder under the system's temporary folder, removed with its contents when the test ends.
#pragma once

#include <filesystem>
#include <string_view>

namespace test_support {

class temp_dir {
public:
    explicit temp_dir(std::string_view prefix = "mindbend-test");
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test_support
