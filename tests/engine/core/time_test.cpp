// Frame time, the time scale, the wall clock and ISO 8601 texts; the random helper.
#include "engine/core/time.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using namespace std::chrono;
using CoreTime = fixture;

// Three frames of 0.02 s at scale 1 and one of 0.1 s at scale 0.5 make 0.06 + 0.05 = 0.11 s of
// scaled time and 0.06 + 0.1 = 0.16 s of unscaled time. The scale changes between frames, so it
// must apply to the next step and leave the time already counted alone.
TEST_F(CoreTime, FrameTimeScaledAndUnscaled) {
    start();
    frames(3, 0.02);
    rt().time_mut().time_scale = 0.5;
    frame(0.1);
    const engine::frame_time& t = rt().time();
    EXPECT_EQ(t.frame, 4);
    EXPECT_DOUBLE_EQ(t.delta, 0.05);
    EXPECT_DOUBLE_EQ(t.unscaled_delta, 0.1);
    EXPECT_DOUBLE_EQ(t.time, 0.11);
    EXPECT_DOUBLE_EQ(t.unscaled_time, 0.16);
    EXPECT_DOUBLE_EQ(t.realtime, 0.16);
    EXPECT_DOUBLE_EQ(t.fixed_delta, 0.02);
    frame(-1);
    EXPECT_DOUBLE_EQ(rt().time().unscaled_time, 0.16) << "a negative frame counts as none";
}

TEST_F(CoreTime, WallClockStartsWhereToldAndMovesWithRealTime) {
    auto start_at = engine::parse_iso8601("2026-12-23T10:00:00+02:00");
    ASSERT_TRUE(start_at);
    engine::runtime_config cfg;
    cfg.asset_root = assets_.path();
    cfg.data_folder = data_.path();
    cfg.quiet_log = true;
    // The clock takes both the instant and the +02:00 offset from this value; the checks below
    // look at each.
    cfg.now = *start_at;
    engine::runtime r(cfg);
    r.time_mut().time_scale = 0.5;
    // 100 steps of 0.015 s are 1.5 s of real time. The scale of 0.5 must not slow the wall clock,
    // or it would gain just 0.75 s.
    for (int i = 0; i < 100; ++i) r.step(0.015);
    engine::local_time now = r.clock().now();
    EXPECT_EQ(now.offset_minutes, 120);
    // 10:00 at +02:00 is 08:00 in UTC, hence 8h here while the text below still says 10:00.
    EXPECT_EQ(now.utc, sys_days(2026y / 12 / 23) + 8h + 1500ms);
    EXPECT_EQ(engine::format_iso8601(now), "2026-12-23T10:00:01.5000000+02:00");

    // Setting the clock replaces the offset too, so the text ends in +00:00. The next step counts
    // as a full second although the scale is still 0.5.
    r.clock().set(*engine::parse_iso8601("2030-01-01T00:00:00Z"));
    r.step(1);
    EXPECT_EQ(engine::format_iso8601(r.clock().now()), "2030-01-01T00:00:01.0000000+00:00");
}

TEST_F(CoreTime, SystemClockIsTheDefault) {
    engine::wall_clock clock;
    auto diff = clock.now().utc - time_point_cast<microseconds>(system_clock::now());
    EXPECT_LT(std::chrono::abs(diff), minutes(1));
}

TEST(CoreIso8601, ParsesTheFormsTheGameWrites) {
    struct parse_case {
        const char* text;
        bool ok;
        sys_time<microseconds> utc;
        int offset;
    };
    // Local time less its offset is UTC: 12:00 at +120 minutes and 04:30 at -330 minutes both come
    // to this 10:00.
    const auto base = sys_days(2026y / 12 / 23) + 10h;
    // A text without an offset reads as UTC and a date alone as midnight. The seventh fraction
    // digit is dropped, so .1234567 becomes 123456 us. A field out of range, missing seconds, a
    // cut offset or trailing text fails the whole parse.
    const std::vector<parse_case> cases{
        {"2026-12-23T10:00:00", true, base, 0},
        {"2026-12-23T10:00:00Z", true, base, 0},
        {"2026-12-23T12:00:00+02:00", true, base, 120},
        {"2026-12-23T04:30:00-05:30", true, base, -330},
        {"2026-12-23T10:00:00.1234567+00:00", true, base + 123456us, 0},
        {"2026-12-23T10:00:00.5", true, base + 500ms, 0},
        {"2026-12-23", true, sys_days(2026y / 12 / 23), 0},
        {"2026-12-23 10:00:00", true, base, 0},
        {"o", false, {}, 0},
        {"", false, {}, 0},
        {"2026-13-01T00:00:00", false, {}, 0},
        {"2026-02-30T00:00:00", false, {}, 0},
        {"2026-12-23T25:00:00", false, {}, 0},
        {"2026-12-23T10:00", false, {}, 0},
        {"2026-12-23T10:00:00+2", false, {}, 0},
        {"2026-12-23T10:00:00Zjunk", false, {}, 0},
    };
    for (const auto& c : cases) {
        auto t = engine::parse_iso8601(c.text);
        ASSERT_EQ(t.has_value(), c.ok) << c.text;
        if (!t) continue;
        EXPECT_EQ(t->utc, c.utc) << c.text;
        EXPECT_EQ(t->offset_minutes, c.offset) << c.text;
    }
}

TEST(CoreIso8601, FormatsWithSevenFractionDigitsAndTheOffsetAndReadsBack) {
    struct format_case {
        const char* in;
        const char* out;
    };
    // Date and time are printed at the text's own offset: 00:30 at +01:00 is 23:30 UTC, yet the
    // output keeps the 23rd.
    const std::vector<format_case> cases{
        {"2026-12-23T10:00:00Z", "2026-12-23T10:00:00.0000000+00:00"},
        {"2026-01-02T03:04:05.25+02:00", "2026-01-02T03:04:05.2500000+02:00"},
        {"1999-12-31T23:59:59.999999-09:30", "1999-12-31T23:59:59.9999990-09:30"},
        {"2026-12-23T00:30:00+01:00", "2026-12-23T00:30:00.0000000+01:00"},  // the day before in UTC
    };
    for (const auto& c : cases) {
        auto t = engine::parse_iso8601(c.in);
        ASSERT_TRUE(t) << c.in;
        std::string text = engine::format_iso8601(*t);
        EXPECT_EQ(text, c.out);
        auto back = engine::parse_iso8601(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->utc, t->utc);
        // The offset needs its own check, as texts with different offsets can name the same
        // instant.
        EXPECT_EQ(back->offset_minutes, t->offset_minutes);
    }
}

// A reversed range such as 5 to 2 counts as empty too and gives its first argument.
TEST(CoreRandom, EmptyRangeReturnsItsLowerBound) {
    engine::random r(3);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(r.range(2.5f, 1.0f), 2.5f);
}

TEST(CoreRandom, StaysInsideItsRangeAndRepeatsWithTheSeed) {
    engine::random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both generators must be asked for the same ranges in the same order; an extra draw on
        // one would put them out of step.
        int v = a.range(-2, 3);
        EXPECT_EQ(v, b.range(-2, 3));
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = a.range(1.0f, 2.0f);
        EXPECT_EQ(f, b.range(1.0f, 2.0f));
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // The upper bound is left out for whole numbers, so -2 to 3 has the five values -2, -1, 0, 1
    // and 2. The float check above does allow its upper bound.
    EXPECT_EQ(seen.size(), 5u) << "every value of the range comes up";
}

}  // namespace
}  // namespace core_test
