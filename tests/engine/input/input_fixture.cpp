/*
 * Builds the runtime and input system that the input tests share, and turns each frame's touches
 * into short texts that can be compared as strings.
 */
#include "tests/engine/input/input_fixture.h"

#include <stdlib.h>

#include <sstream>
#include <stdexcept>

namespace input_test {

namespace fs = std::filesystem;

std::string phase_name(engine::touch_phase p) {
    switch (p) {
        case engine::touch_phase::began:
            return "began";
        case engine::touch_phase::moved:
            return "moved";
        case engine::touch_phase::stationary:
            return "stationary";
        case engine::touch_phase::ended:
            return "ended";
        case engine::touch_phase::cancelled:
            return "cancelled";
    }
    // Reached just for a value outside the enumerators, since each case above returns.
    return "?";
}

std::string phases(const engine::input_system& in) {
    if (in.touches().empty()) return "-";
    std::ostringstream out;
    for (auto& t : in.touches()) {
        // A space goes in front of each touch but the first, which finds the stream still empty.
        if (out.tellp() > 0) out << ' ';
        out << t.finger_id << ':' << phase_name(t.phase) << "@(" << t.position.x << ',' << t.position.y
            << ')';
    }
    return out.str();
}

test_runtime::test_runtime() {
    engine::runtime_config cfg;
    cfg.asset_root = assets.path();
    cfg.data_folder = data.path();
    cfg.seed = 3;
    cfg.quiet_log = true;
    rt = std::make_unique<engine::runtime>(cfg);
    // The runtime owns the input system; input is a plain pointer that ends with rt.
    input = rt->add_system(std::make_unique<engine::input_system>());
}

// Members go in reverse order, so rt is destroyed before the temporary folders it was given.
test_runtime::~test_runtime() = default;

std::vector<std::string> test_runtime::record(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        frame();
        // Texts are taken after the step, because the next frame replaces the touches.
        out.push_back(phases(*input));
    }
    return out;
}

}  // namespace input_test
