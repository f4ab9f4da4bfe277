// A runtime with a tween manager and real frames, for the tween tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

namespace tween_test {

// A component that owns callbacks and holds tweenable fields.
struct probe : engine::component {
    float amount = 0;
    engine::color tint = engine::color::white();
};

class fixture : public ::testing::Test {
protected:
    fixture()
        : folder_(std::filesystem::temp_directory_path() / ("mindbend_tween_" + std::to_string(::getpid()))) {
        rt_ = std::make_unique<engine::runtime>(config(folder_, 7));
        tm_ = &engine::tween_manager::install(*rt_);
    }
    ~fixture() override {
        rt_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static engine::runtime_config config(const std::filesystem::path& folder, std::uint64_t seed) {
        engine::runtime_config c;
        c.data_folder = folder;
        c.seed = seed;
        c.quiet_log = true;
        return c;
    }

    engine::runtime& rt() { return *rt_; }
    engine::tween_manager& tm() { return *tm_; }
    engine::object* make(const std::string& name) { return rt_->create_object(name); }
    engine::transform& tf(engine::object* o) { return o->transform(); }

    // Runs frames of dt seconds until `seconds` have passed.
    void run(double seconds, double dt = 1.0 / 60.0) {
        int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) rt_->step(dt);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::runtime> rt_;
    engine::tween_manager* tm_ = nullptr;
};

}  // namespace tween_test
