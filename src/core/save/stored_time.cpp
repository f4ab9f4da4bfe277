/*
 * Converts between an engine local_time, held as a UTC instant plus an offset in minutes, and its
 * text forms, and tells how long remains until a stored time. The formatters add the offset before
 * splitting date and clock, and the parser subtracts it again, so comparisons run on UTC whatever
 * offset a text carries. The passed check goes through seconds_until, which turns the parser's
 * nullopt into 0.
 */
#include "src/core/save/stored_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace mindbend {

namespace {

using namespace std::chrono;

bool digits(std::string_view s, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > s.size()) return false;
    out = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string format_stored_time(const engine::local_time& t) {
    auto local = t.utc + minutes(t.offset_minutes);
    // floor picks the earlier midnight even for times before 1970, which keeps the time of day
    // non-negative.
    auto day = floor<days>(local);
    year_month_day ymd{day};
    hh_mm_ss<microseconds> tod{local - day};
    int off = t.offset_minutes;
    char sign = off < 0 ? '-' : '+';
    // The sign is taken first, because dividing -330 directly would give -5 and -30; as 330 it
    // prints as -05:30.
    off = std::abs(off);
    char buf[48];
    // Microseconds times ten fill the seven digits, so 123456 prints as .1234560.
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02d:%02d",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                  static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()),
                  static_cast<long long>(tod.subseconds().count()) * 10, sign, off / 60, off % 60);
    return buf;
}

std::string format_default_time(const engine::local_time& t) {
    auto local = t.utc + minutes(t.offset_minutes);
    auto day = floor<days>(local);
    year_month_day ymd{day};
    hh_mm_ss<microseconds> tod{local - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    return buf;
}

std::optional<engine::local_time> parse_stored_time(std::string_view s) {
    int y, mo, d, h, mi, sec;
    // The size test comes before the first fixed index, so a short or empty text fails without a
    // read past its end.
    if (!digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' ||
        !digits(s, 8, 2, d) || s[10] != 'T' || !digits(s, 11, 2, h) || s[13] != ':' ||
        !digits(s, 14, 2, mi) || s[16] != ':' || !digits(s, 17, 2, sec))
        return std::nullopt;
    std::size_t p = 19;
    long long ticks = 0;  // 100 ns units
    if (p < s.size() && s[p] == '.') {
        ++p;
        std::size_t start = p;
        // The first fractional digit is worth 1000000 ticks, so .5 gives 5000000 ticks, half a
        // second. An eighth digit rejects the whole text.
        long long scale = 1000000;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            if (p - start >= 7) return std::nullopt;
            ticks += (s[p] - '0') * scale;
            scale /= 10;
            ++p;
        }
        if (p == start) return std::nullopt;
    }
    int offset = 0;
    if (p < s.size()) {
        if (s[p] == 'Z' && p + 1 == s.size()) {
            ++p;
        } else if ((s[p] == '+' || s[p] == '-') && s.size() == p + 6 && s[p + 3] == ':') {
            int oh, om;
            if (!digits(s, p + 1, 2, oh) || !digits(s, p + 4, 2, om) || oh > 14 || om > 59)
                return std::nullopt;
            offset = (oh * 60 + om) * (s[p] == '-' ? -1 : 1);
            p += 6;
        } else {
            return std::nullopt;
        }
    }
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses dates such as 30 February, and a leap second written as 60 is refused too.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    // Dividing by ten drops the seventh digit: .1234567 becomes 123456 microseconds.
    auto local = sys_days(ymd) + hours(h) + minutes(mi) + seconds(sec) + microseconds(ticks / 10);
    engine::local_time out;
    // 10:15:30+01:00 has offset 60 and becomes 09:15:30 UTC.
    out.utc = local - minutes(offset);
    out.offset_minutes = offset;
    return out;
}

engine::local_time add_seconds(const engine::local_time& t, double s) {
    engine::local_time out = t;
    out.utc += microseconds(static_cast<long long>(std::llround(s * 1e6)));
    return out;
}

double seconds_until(std::string_view stored, const engine::local_time& now) {
    auto t = parse_stored_time(stored);
    if (!t) return 0;
    return duration<double>(t->utc - now.utc).count();
}

bool stored_time_passed(std::string_view stored, const engine::local_time& now) {
    return seconds_until(stored, now) <= 0;
}

std::string format_countdown(double s) {
    // The negated test also catches NaN, which must not reach the integer cast.
    if (!(s > 0)) return "00:00:00";
    // The fraction is cut off, then whole days drop out: 90061.5 seconds is 25 h 1 min 1 s and
    // shows as 01:01:01.
    long long total = static_cast<long long>(s);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60,
                  total % 60);
    return buf;
}

}  // namespace mindbend
