/*
 * Does its calendar work by shifting the UTC instant by the offset, flooring it to a local day,
 * and shifting back through from_local. A time-of-day change therefore lands on the local date
 * even where the UTC date differs.
 */
#include "src/services/notifications/local_dates.h"

#include <chrono>

namespace mindbend {

namespace {

using namespace std::chrono;

// The result is typed as sys_time but holds local wall-clock time, so it must not be compared with
// t.utc.
sys_time<microseconds> local_of(const engine::local_time& t) {
    return t.utc + minutes(t.offset_minutes);
}

engine::local_time from_local(sys_time<microseconds> local, int offset_minutes) {
    return {local - minutes(offset_minutes), offset_minutes};
}

}  // namespace

local_fields fields_of(const engine::local_time& t) {
    auto local = local_of(t);
    // floor rounds towards the past, which keeps the time of day non-negative before 1970 too.
    auto d = floor<days>(local);
    year_month_day ymd{d};
    hh_mm_ss<microseconds> tod{local - d};
    return {static_cast<int>(ymd.year()),
            static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day()),
            static_cast<int>(tod.hours().count()),
            static_cast<int>(tod.minutes().count()),
            static_cast<int>(tod.seconds().count())};
}

engine::local_time at_time_of_day(const engine::local_time& t, int hour, int minute, int second) {
    auto d = floor<days>(local_of(t));
    return from_local(d + hours(hour) + minutes(minute) + seconds(second), t.offset_minutes);
}

engine::local_time on_day_of_month(const engine::local_time& t, unsigned day, int hour, int minute,
                                   int second) {
    year_month_day ymd{floor<days>(local_of(t))};
    // A day past the month's end rolls over: 31 in April gives 1 May. Callers that want to stay in
    // the month can clamp with days_in_month.
    sys_days d{ymd.year() / ymd.month() / std::chrono::day(day)};
    return from_local(d + hours(hour) + minutes(minute) + seconds(second), t.offset_minutes);
}

engine::local_time add_days(const engine::local_time& t, int n) {
    return {t.utc + days(n), t.offset_minutes};
}

// Counts midnights crossed, not elapsed hours: 23:59 to 00:01 the next day is 1.
int days_between_dates(const engine::local_time& a, const engine::local_time& b) {
    return static_cast<int>((floor<days>(local_of(b)) - floor<days>(local_of(a))).count());
}

int weekday(const engine::local_time& t) {
    return static_cast<int>(std::chrono::weekday{floor<days>(local_of(t))}.c_encoding());
}

unsigned days_in_month(const engine::local_time& t) {
    year_month_day ymd{floor<days>(local_of(t))};
    return static_cast<unsigned>(year_month_day_last{ymd.year() / ymd.month() / last}.day());
}

bool later(const engine::local_time& a, const engine::local_time& b) {
    return a.utc > b.utc;
}

int wrap_index(long long i, int n) {
    if (n <= 0) return -1;
    // % keeps the sign of i: -1 % 5 is -1, and adding 5 gives 4.
    long long m = i % n;
    return static_cast<int>(m < 0 ? m + n : m);
}

}  // namespace mindbend
