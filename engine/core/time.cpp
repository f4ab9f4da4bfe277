/*
 * Keeps a wall clock that can be set, and converts between ISO 8601 text and a UTC instant with
 * its offset. The clock reads the system time and zone once, when constructed; after that now()
 * changes only through advance and set. Parsing subtracts the offset from the written local time
 * to get UTC, and formatting adds it back.
 */
#include "engine/core/time.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
int system_offset_minutes() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: 7200 gives 120.
    return static_cast<int>(local.tm_gmtoff / 60);
}
}  // namespace

wall_clock::wall_clock() {
    base_.utc = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    base_.offset_minutes = system_offset_minutes();
}

void wall_clock::set(local_time start) {
    base_ = start;
    // Without this reset the seconds run so far would be added to the new start.
    elapsed_ = 0;
}

void wall_clock::advance(double seconds) {
    elapsed_ += seconds;
}

local_time wall_clock::now() const {
    local_time t = base_;
    // Elapsed time is summed as a double and rounded only here, so rounding errors do not pile up
    // frame by frame.
    t.utc += std::chrono::microseconds(std::llround(elapsed_ * 1e6));
    return t;
}

std::optional<local_time> parse_iso8601(std::string_view s) {
    // Reads exactly len digits, and fails instead of reading past the end.
    auto num = [&](std::size_t pos, std::size_t len, int& out) {
        if (pos + len > s.size()) return false;
        out = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    int y, mo, d, h = 0, mi = 0, sec = 0;
    // The length test stands before the first direct index, so short text is refused without
    // touching s[4].
    if (!num(0, 4, y) || s.size() < 10 || s[4] != '-' || !num(5, 2, mo) || s[7] != '-' || !num(8, 2, d))
        return std::nullopt;
    std::size_t p = 10;
    long long micros = 0;
    if (p < s.size() && (s[p] == 'T' || s[p] == ' ')) {
        if (!num(p + 1, 2, h) || s.size() < p + 9 || s[p + 3] != ':' || !num(p + 4, 2, mi) ||
            s[p + 6] != ':' || !num(p + 7, 2, sec))
            return std::nullopt;
        p += 9;
        if (p < s.size() && s[p] == '.') {
            ++p;
            long long scale = 100000;
            while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
                // ".25" adds 2 * 100000 and 5 * 10000, 250000 microseconds. After six digits scale
                // is 0, so further digits are accepted but add nothing.
                micros += (s[p] - '0') * scale;
                scale /= 10;
                ++p;
            }
        }
    }
    int offset = 0;
    if (p < s.size()) {
        if (s[p] == 'Z' && p + 1 == s.size()) {
            ++p;
        } else if ((s[p] == '+' || s[p] == '-') && s.size() == p + 6 && s[p + 3] == ':') {
            int oh, om;
            // The limit is 840 minutes: +14:00 passes and +14:01 is refused.
            if (!num(p + 1, 2, oh) || !num(p + 4, 2, om) || om > 59 || oh * 60 + om > 14 * 60)
                return std::nullopt;  // real offsets stay within ±14:00
            offset = (oh * 60 + om) * (s[p] == '-' ? -1 : 1);
            p += 6;
        } else {
            return std::nullopt;
        }
    }
    using namespace std::chrono;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Second 60, a leap second, is accepted and runs over into the next minute.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 60) return std::nullopt;
    auto local_instant = sys_days(ymd) + hours(h) + minutes(mi) + seconds(sec) + microseconds(micros);
    local_time out;
    // 10:00 at +02:00 is stored as 08:00 UTC.
    out.utc = local_instant - minutes(offset);
    out.offset_minutes = offset;
    return out;
}

std::string format_iso8601(const local_time& t) {
    using namespace std::chrono;
    const auto local = t.utc + minutes(t.offset_minutes);
    // floor goes to the earlier day even before 1970, which keeps the time of day from turning
    // negative.
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss<microseconds> tod{local - day};
    // The sign is printed apart from the digits, so -90 becomes "-01:30".
    const int off = t.offset_minutes < 0 ? -t.offset_minutes : t.offset_minutes;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%06lld0%c%02d:%02d",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                  static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()),
                  static_cast<long long>(tod.subseconds().count()), t.offset_minutes < 0 ? '-' : '+',
                  off / 60, off % 60);
    return buf;
}

}  // namespace engine
