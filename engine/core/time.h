// Frame time and the wall clock.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct frame_time {
    double delta = 0;           // scaled seconds of this frame (inside a physics step: the fixed step)
    double unscaled_delta = 0;  // seconds of this frame
    double time = 0;            // scaled seconds since start
    double unscaled_time = 0;   // seconds since start
    double realtime = 0;        // real seconds since start
    double fixed_delta = 0.02;  // the physics step
    double time_scale = 1;
    long frame = 0;  // frames run so far
    bool in_fixed_step = false;
};

// Local date and time: a UTC instant plus the local offset from UTC.
struct local_time {
    std::chrono::sys_time<std::chrono::microseconds> utc{};
    int offset_minutes = 0;
};

// The wall clock ("now"). It starts at the system's time, or at a set instant (--now, tests), and moves
// on with the runtime's real time.
class wall_clock {
public:
    wall_clock();
    void set(local_time start);
    // The clock moves by `seconds` of real time (called by the runtime each frame).
    void advance(double seconds);
    local_time now() const;

private:
    local_time base_;
    double elapsed_ = 0;
};

// Parses "2026-12-23T10:00:00", "2026-12-23T10:00:00Z", "...+02:00" (fraction optional, a space for the
// "T" allowed, the time of day optional). Without an offset the time is taken as UTC; an offset beyond
// ±14:00 is refused.
std::optional<local_time> parse_iso8601(std::string_view text);

// The local date and time with seven fraction digits and the offset: "2026-12-23T10:00:00.0000000+02:00".
std::string format_iso8601(const local_time& t);

}  // namespace engine
