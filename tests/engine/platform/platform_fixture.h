// Test helpers for the platform module: a runtime over a scratch folder with a platform added.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"

namespace platform_test {

// Runs an engine with a platform, headless unless told otherwise, over a temporary folder of its
// own. The constructor creates the folder, writes two one-object scenes, starts the runtime and
// adds the platform; the destructor undoes this in reverse. In between, tests use the accessors,
// move time with step and search the captured log.
class platform_world {
public:
    explicit platform_world(engine::platform_options options = {.headless = true}) {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "mindbend_platform_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        root_ = made ? made : "";
        engine::runtime_config cfg;
        cfg.asset_root = root_ / "assets";
        cfg.data_folder = root_ / "data";
        cfg.seed = 1;
        cfg.quiet_log = true;
        // Scenes are loaded by position in this list: 0 is One and 1 is Two.
        cfg.scenes = {"Scenes/One", "Scenes/Two"};
        write(cfg.asset_root / "Scenes/One.json", R"({"scene": true, "objects": [{"name": "First"}]})");
        write(cfg.asset_root / "Scenes/Two.json", R"({"scene": true, "objects": [{"name": "Second"}]})");
        rt_ = std::make_unique<engine::runtime>(cfg);
        rt_->log().capture(&log_);
        platform_ = rt_->add_system(std::make_unique<engine::platform>(*rt_, std::move(options)));
    }
    ~platform_world() {
        // Closed by hand because members are destroyed after this body, when the folder would
        // already be gone.
        rt_.reset();
        std::error_code ec;
        // The error_code overload does not throw for a failed delete, which would be fatal inside
        // a destructor.
        std::filesystem::remove_all(root_, ec);
    }

    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    engine::runtime& rt() { return *rt_; }
    engine::platform& platform() { return *platform_; }
    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::string>& log() const { return log_; }
    bool logged(const std::string& part) const {
        for (auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) rt_->step(dt);
    }

private:
    std::filesystem::path root_;
    // Declared before rt_ so that it outlives the runtime, which holds a pointer to it for log
    // capture.
    std::vector<std::string> log_;
    std::unique_ptr<engine::runtime> rt_;
    engine::platform* platform_ = nullptr;
};

}  // namespace platform_test
