// Shared set-up for the game's tests (tests/game/core and tests/game/services): a runtime over temporary
// asset and data folders with the game's types registered, an analytics service that answers at once,
// and a captured log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/game_types.h"

namespace mindbend::testing {

// Gives each test two temporary folders and a runtime over them. start_runtime builds the runtime,
// hooks up the log, registers the component types and installs analytics; step then advances it
// frame by frame. The folders and the captured log belong to the fixture and not to the runtime,
// so a second start_runtime in the same test sees the earlier files and adds to the same log.
class temp_folder {
public:
    temp_folder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("mindbend-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~temp_folder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, while the other object may still use it.
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void write_text(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string read_text(const std::filesystem::path& file) {
    // A file that can't be read gives an empty string, so read_lines then returns no lines.
    return engine::read_file(file).value_or(std::string());
}

inline std::vector<std::string> read_lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::istringstream in(read_text(file));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Names of the events in analytics_events.jsonl, in order.
inline std::vector<std::string> event_names(const std::filesystem::path& data_folder) {
    std::vector<std::string> out;
    for (auto& line : read_lines(data_folder / "analytics_events.jsonl"))
        out.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
    return out;
}

// Remote values and dependency answers without any latency.
inline analytics_settings immediate(std::filesystem::path remote_file = {}) {
    analytics_settings s;
    s.fetch_latency = 0;
    s.remote_config_file = std::move(remote_file);
    return s;
}

class game_fixture : public ::testing::Test {
protected:
    // A runtime over this test's folders. Scenes are resource paths under the asset folder.
    engine::runtime& start_runtime(std::vector<std::string> scenes = {},
                                   analytics_settings analytics = immediate()) {
        // The old runtime goes first, so two never exist at once over the same folders.
        rt_.reset();
        engine::runtime_config cfg;
        cfg.asset_root = assets.path();
        cfg.data_folder = data.path();
        // Seed and clock are fixed, so random draws and dates repeat from run to run.
        cfg.seed = 7;
        cfg.quiet_log = true;
        cfg.now = engine::parse_iso8601("2026-03-10T09:30:00+01:00");
        cfg.scenes = std::move(scenes);
        rt_ = std::make_unique<engine::runtime>(cfg);
        rt_->log().capture(&log);
        // Scenes name components by type, so the types must be known before one is loaded.
        register_game_types(rt_->types());
        analytics_service::install(*rt_, analytics);
        return *rt_;
    }
    void stop_runtime() { rt_.reset(); }

    void step(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) rt_->step(dt);
    }

    engine::runtime& rt() { return *rt_; }

    void write_asset(const std::string& resource, const std::string& text) {
        write_text(assets.path() / (resource + ".json"), text);
    }

    bool logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    temp_folder data;
    temp_folder assets;
    std::vector<std::string> log;

private:
    // Declared last so that it is destroyed first, while the folders and the log it points to
    // still exist.
    std::unique_ptr<engine::runtime> rt_;
};

}  // namespace mindbend::testing
