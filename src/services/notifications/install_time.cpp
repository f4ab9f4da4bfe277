/*
 * Parses a saved install time, trying the stored form first and then a plain month-first date and
 * time.
 */
#include "src/services/notifications/install_time.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "src/core/save/stored_time.h"

namespace mindbend {

std::optional<engine::local_time> read_install_time(std::string_view text, int offset_minutes) {
    if (auto t = parse_stored_time(text)) return t;
    unsigned mo = 0, d = 0;
    int y = 0, h = 0, mi = 0, s = 0, used = 0;
    // sscanf needs a terminating null, which a string_view doesn't promise.
    const std::string copy(text);
    // %n records the characters consumed, so trailing text after six good numbers is rejected.
    if (std::sscanf(copy.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &used) != 6 ||
        used != static_cast<int>(copy.size()))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day ymd{year(y), month(mo), day(d)};
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const auto local = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s);
    // Local to UTC: 12:00 at offset 120 becomes 10:00.
    return engine::local_time{time_point_cast<microseconds>(local - minutes(offset_minutes)), offset_minutes};
}

}  // namespace mindbend
