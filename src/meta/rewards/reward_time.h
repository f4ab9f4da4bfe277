// Time and amounts shared by the menu's reward panels (daily reward, spin wheel, play-time gift): the
// parts of a time span as the panels read them, the hours left until local midnight, the coin amounts
// that grow with progress, and the cap that keeps a stored unlock time from lying further ahead than
// its period (a wall clock moved back or forward never locks a reward for longer than that).
#pragma once

#include <string>

#include "engine/core/time.h"

namespace mindbend {

// A span split like a clock: whole days, then hours (0..23), minutes and seconds (0..59) of the rest.
// Every part carries the span's sign (a span of -90 s is 0 days, 0 hours, -1 minute, -30 seconds).
struct span_parts {
    long long days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
span_parts split_span(double seconds);

// Whole hours from `now` to the coming local midnight (0 within its last hour).
int whole_hours_to_midnight(const engine::local_time& now);

// 5 x the whole number nearest to (2 x unlocked + base) x factor / 5.
int grown_amount(int base, int unlocked, int factor);

// The remote base reward value (15 while no remote value arrived or without the analytics manager).
int remote_base_reward();

// Moves `stored` back to now + `period_seconds` when it lies further ahead than that; an unreadable text
// is left for the callers, which treat it as a time that has passed. True when the text was changed.
bool cap_unlock_time(std::string& stored, const engine::local_time& now, double period_seconds);

}  // namespace mindbend
