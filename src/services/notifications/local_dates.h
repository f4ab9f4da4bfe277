// Calendar arithmetic on local date-times (a UTC instant and its offset) for the reminder schedules:
// every result keeps the offset of the time it came from.
#pragma once

#include "engine/core/time.h"

namespace mindbend {

struct local_fields {
    int year = 0;
    unsigned month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

local_fields fields_of(const engine::local_time& t);
// The date of t at the given time of day (hours may be 24: the next day's midnight).
engine::local_time at_time_of_day(const engine::local_time& t, int hour, int minute, int second);
// The same day of the month of t's year and month, at the given time.
engine::local_time on_day_of_month(const engine::local_time& t, unsigned day, int hour, int minute,
                                   int second);
engine::local_time add_days(const engine::local_time& t, int days);
// Whole calendar days from a's local date to b's local date (negative when b's date is earlier).
int days_between_dates(const engine::local_time& a, const engine::local_time& b);
// Day of the week of t's local date: Sunday 0 ... Saturday 6.
int weekday(const engine::local_time& t);
unsigned days_in_month(const engine::local_time& t);
// a is strictly later than b.
bool later(const engine::local_time& a, const engine::local_time& b);

// Position i in a group of n entries, wrapped into 0..n-1 (also for negative i); -1 for an empty group.
int wrap_index(long long i, int n);

}  // namespace mindbend
