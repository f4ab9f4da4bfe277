// Shared fixture of the rendering tests: a runtime over temporary asset and data folders with the render
// system (headless) and the rendering types registered, a recorder component whose operations write
// what they were called with, and helpers to build cameras that render into textures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/support/temp_dir.h"

namespace render_test {

using test_support::temp_dir;

// Records the operations an animator event or a binding calls on it.
class recorder : public engine::component {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count(" + std::to_string(n) + ")"); }
};

class fixture : public ::testing::Test {
public:
    fixture();
    ~fixture() override;

    engine::runtime& rt() { return *rt_; }
    engine::render_system& rs() { return *rs_; }

    // Writes a file under the asset folder.
    void write_asset(std::string_view path, std::string_view text);
    // Writes a PNG of w x h pixels filled with one colour under the asset folder.
    void write_png(std::string_view path, int w, int h, std::uint32_t rgba);
    // Instantiates a template, failing the test with the reason when it does not load.
    engine::object* load(std::string_view resource);
    std::string load_error(std::string_view resource);

    // A camera at (x, y, -10) showing `half_height` units up from the centre into a texture of w x h.
    engine::camera* texture_camera(int w, int h, float half_height, engine::vec2 at = {0, 0},
                                   engine::color background = engine::color::black());

    void frame(double dt = 1.0 / 60) { rt_->step(dt); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) rt_->step(dt);
    }

    temp_dir assets_;
    temp_dir data_;
    std::vector<std::string> log_lines_;
    std::unique_ptr<engine::runtime> rt_;
    engine::render_system* rs_ = nullptr;
};

constexpr std::uint32_t red = 0xFF0000FF, green = 0x00FF00FF, blue = 0x0000FFFF, black = 0x000000FF,
                        white = 0xFFFFFFFF;

// A PNG's pixels (empty when it does not load).
engine::pixel_image read_png(const std::filesystem::path& file);

// Colour channels of two pixels differ by at most `tolerance` (0..255).
bool near_pixel(std::uint32_t a, std::uint32_t b, int tolerance = 2);
std::string hex(std::uint32_t rgba);

}  // namespace render_test
