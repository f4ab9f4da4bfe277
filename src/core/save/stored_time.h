// Stored times: the date-time texts kept in the progress file and the preference store, written in the
// round-trip form "2026-12-23T10:15:30.1234567+01:00" (seven fractional digits, local UTC offset). The
// unset marker "o", the initial "0", an empty text and anything unreadable all count as a time that has
// already passed, so a damaged field never blocks a reward.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace mindbend {

// The unset time marker, and the format name the record carries for it.
inline constexpr std::string_view unset_time_marker = "o";

std::string format_stored_time(const engine::local_time& t);

// The plain form for log lines, "12/23/2026 10:15:30" (local date and time).
std::string format_default_time(const engine::local_time& t);

// Reads the round-trip form back; nullopt for anything else (never throws). The offset may also be "Z"
// or absent (UTC); the fraction may have one to seven digits or be absent.
std::optional<engine::local_time> parse_stored_time(std::string_view text);

// t moved by a number of seconds, keeping its offset.
engine::local_time add_seconds(const engine::local_time& t, double seconds);

// Seconds from `now` until the stored time; 0 or less when it has passed or cannot be read.
double seconds_until(std::string_view stored, const engine::local_time& now);

// True when the stored time is at or before `now`, or is unset or unreadable.
bool stored_time_passed(std::string_view stored, const engine::local_time& now);

// "HH:MM:SS" from the hours, minutes and seconds parts of a span (days are not shown); a span that is
// over shows "00:00:00".
std::string format_countdown(double seconds);

}  // namespace mindbend
