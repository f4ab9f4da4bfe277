// Frame durations for the loop: a fixed step (--fixed-dt, repeatable runs) or the real time since the
// previous frame, capped so that a stall does not become one huge step.
#pragma once

#include <chrono>
#include <optional>

namespace mindbend {

class frame_clock {
public:
    explicit frame_clock(std::optional<double> fixed) : fixed_(fixed) {}

    double next() {
        if (fixed_) return *fixed_;
        auto now = std::chrono::steady_clock::now();
        double dt = started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60.0;
        started_ = true;
        last_ = now;
        return dt > max_step ? max_step : dt;
    }

    static constexpr double max_step = 0.1;

private:
    std::optional<double> fixed_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace mindbend
