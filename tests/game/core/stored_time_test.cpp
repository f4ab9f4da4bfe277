// The stored date-time form: writing, reading back, and what counts as passed.
#include "src/core/save/stored_time.h"

#include <gtest/gtest.h>

namespace {

using mindbend::format_countdown;
using mindbend::format_stored_time;
using mindbend::parse_stored_time;
using mindbend::stored_time_passed;

// The text must be a valid date-time, because the parse result is dereferenced without a check.
engine::local_time at(const char* iso) {
    return *engine::parse_iso8601(iso);
}

TEST(StoredTime, WritesSevenFractionDigitsAndTheLocalOffset) {
    struct row {
        const char* instant;
        const char* stored;
    } rows[] = {
        {"2026-12-23T10:15:30.123456+01:00", "2026-12-23T10:15:30.1234560+01:00"},
        {"2026-12-31T23:59:59-05:30", "2026-12-31T23:59:59.0000000-05:30"},
        {"2026-01-01T00:00:00Z", "2026-01-01T00:00:00.0000000+00:00"},
        {"2024-02-29T07:05:09.5+14:00", "2024-02-29T07:05:09.5000000+14:00"},
    };
    // The fraction is padded with zeros to seven digits, so .123456 becomes .1234560, and Z is
    // written as +00:00. The local offset is kept, not converted to UTC.
    for (auto& r : rows) {
        EXPECT_EQ(format_stored_time(at(r.instant)), r.stored) << r.instant;
        auto back = parse_stored_time(r.stored);
        ASSERT_TRUE(back) << r.stored;
        // The instant and the offset are compared separately, since one instant can be written
        // with many offsets.
        EXPECT_EQ(back->utc, at(r.instant).utc);
        EXPECT_EQ(back->offset_minutes, at(r.instant).offset_minutes);
    }
}

TEST(StoredTime, ReadsOtherOffsetsAndShorterFractions) {
    EXPECT_EQ(parse_stored_time("2026-05-01T12:00:00Z")->utc, at("2026-05-01T12:00:00Z").utc);
    // A text without an offset is read as UTC, just like one ending in Z.
    EXPECT_EQ(parse_stored_time("2026-05-01T12:00:00")->utc, at("2026-05-01T12:00:00Z").utc);
    EXPECT_EQ(parse_stored_time("2026-05-01T12:00:00.25+02:00")->utc, at("2026-05-01T10:00:00.25Z").utc);
}

TEST(StoredTime, UnsetAndUnreadableTextsCountAsPassed) {
    const engine::local_time now = at("2026-06-01T12:00:00+02:00");
    // Beyond the plain non-dates, each text breaks one rule: month 13, 30 February, hour 25,
    // trailing text, eight fraction digits, a point without digits, a space in place of the T, and
    // an offset hour of one digit.
    for (const char* text :
         {"o", "0", "", "garbage", "2026-13-01T00:00:00.0000000+00:00", "2026-02-30T00:00:00.0000000+00:00",
          "2026-06-01T25:00:00.0000000+00:00", "2026-06-01T12:00:00.0000000+02:00 trailing",
          "2026-06-01T12:00:00.12345678+02:00", "2026-06-01T12:00:00.+02:00", "2026-06-01 12:00:00",
          "2026-06-01T12:00:00+2:00"}) {
        EXPECT_FALSE(parse_stored_time(text)) << '"' << text << '"';
        EXPECT_TRUE(stored_time_passed(text, now)) << '"' << text << '"';
    }
    EXPECT_TRUE(stored_time_passed("2026-06-01T12:00:00.0000000+02:00", now));   // exactly now
    // Instants are compared, not clock readings: now is 10:00:00 UTC and this text is 10:00:01
    // UTC, although 11:00:01 looks earlier than 12:00:00.
    EXPECT_FALSE(stored_time_passed("2026-06-01T11:00:01.0000000+01:00", now));  // one second ahead
    EXPECT_DOUBLE_EQ(mindbend::seconds_until("2026-06-01T13:00:00.0000000+02:00", now), 3600);
}

TEST(StoredTime, CountdownShowsHoursMinutesSecondsParts) {
    // The fraction of a second is dropped, not rounded: 3725.9 is 1 h, 2 min and 5 s.
    EXPECT_EQ(format_countdown(3725.9), "01:02:05");
    EXPECT_EQ(format_countdown(6 * 3600), "06:00:00");
    EXPECT_EQ(format_countdown(25 * 3600 + 61), "01:01:01");  // days are not part of the display
    EXPECT_EQ(format_countdown(0), "00:00:00");
    // A moment already past shows as zero, not as a negative time.
    EXPECT_EQ(format_countdown(-42), "00:00:00");
}

}  // namespace
