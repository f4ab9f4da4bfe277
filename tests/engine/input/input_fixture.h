// Shared by the input tests: a runtime over temporary folders with an input system, stepped at 60 Hz,
// and a recorder of each frame's touch phases.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "tests/support/temp_dir.h"

namespace input_test {

using test_support::temp_dir;

// "0:began@(10,20)" for every touch of the frame, joined by spaces; "-" for a frame without touches.
std::string phases(const engine::input_system& in);
std::string phase_name(engine::touch_phase p);

// A runtime over temporary folders with an input system, stepped at 60 Hz.
class test_runtime {
public:
    test_runtime();
    ~test_runtime();

    static constexpr double dt = 1.0 / 60.0;

    void frame() { rt->step(dt); }
    // Steps n frames and returns each frame's phases().
    std::vector<std::string> record(int n);

    temp_dir assets, data;
    std::unique_ptr<engine::runtime> rt;
    engine::input_system* input = nullptr;
};

class runtime_fixture : public ::testing::Test, public test_runtime {};

}  // namespace input_test
