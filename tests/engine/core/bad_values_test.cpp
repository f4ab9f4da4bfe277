// Values inside well-formed files that used to break things: floats beyond the float range (read as
// infinity, written back as null, then refused by the game's own reader), integers beyond their type,
// and nesting deep enough to exhaust the stack. Each is refused with a message at the loader, and
// nothing written can be refused when it is read back.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "engine/core/preferences.h"
#include "engine/core/record.h"
#include "engine/core/time.h"
#include "tests/engine/core/fixture.h"

namespace bad_values_test {

struct tuning {
    float volume = 1;
    double seconds = 0;
    int coins = 0;
};

}  // namespace bad_values_test

template <>
struct engine::record_traits<bad_values_test::tuning> {
    static constexpr auto fields =
        std::make_tuple(engine::record_field("volume", &bad_values_test::tuning::volume),
                        engine::record_field("seconds", &bad_values_test::tuning::seconds),
                        engine::record_field("coins", &bad_values_test::tuning::coins));
};

namespace bad_values_test {
namespace {

using ::testing::HasSubstr;
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(BadValues, RecordsRefuseNumbersTheirFieldsCannotHold) {
    struct row {
        const char* text;
        const char* cause;  // empty: accepted
    };
    for (const row& r :
         {row{R"({"volume": 1e39})", "volume: out of range"},
          row{R"({"volume": -1e39})", "volume: out of range"},
          row{R"({"seconds": 1e400})", "not valid JSON"},  // beyond a double: the parser refuses it
          row{R"({"coins": 2147483648})", "coins: out of range"},
          row{R"({"volume": 3.4e38, "seconds": 1e300, "coins": -2147483648})", ""}}) {
        tuning t;
        std::string error;
        const bool read = engine::from_json_text(r.text, t, &error);
        EXPECT_EQ(read, std::string(r.cause).empty()) << r.text;
        if (!read) {
            EXPECT_THAT(error, HasSubstr(r.cause)) << r.text;
        }
        EXPECT_TRUE(std::isfinite(t.volume) && std::isfinite(t.seconds)) << r.text;
    }
}

TEST(BadValues, WhatARecordWritesItReadsBack) {
    for (float v : {inf, -inf, std::numeric_limits<float>::quiet_NaN(), 1e-45f, -0.0f}) {
        tuning out{v, static_cast<double>(v), 1}, in;
        std::string error;
        ASSERT_TRUE(engine::from_json_text(engine::to_json_text(out), in, &error)) << v << ": " << error;
        EXPECT_TRUE(std::isfinite(in.volume) && std::isfinite(in.seconds)) << v;
    }
}

TEST(BadValues, PreferencesWithAFloatBeyondRangeAreKeptAsideAndNeverWrittenUnreadable) {
    test_support::temp_dir dir;
    const auto file = dir.path() / "preferences.json";
    for (const char* text : {R"({"Music": {"float": 1e39}})", R"({"Coins": {"int": 2147483648}})"}) {
        ASSERT_TRUE(engine::write_file_atomic(file, text));
        engine::preferences damaged(file);
        EXPECT_THAT(damaged.load_error(), HasSubstr("bad entry")) << text;
    }
    // Infinity set by code is written as a finite value, so the next launch reads the file.
    {
        engine::preferences p(file);
        p.set_float("Music", inf);
        p.set_int("Coins", 7);
        ASSERT_TRUE(p.flush());
    }
    engine::preferences again(file);
    EXPECT_EQ(again.load_error(), "");
    EXPECT_TRUE(std::isfinite(again.get_float("Music", 0)));
    EXPECT_EQ(again.get_int("Coins", 0), 7);
}

TEST(BadValues, NestingBeyondTheBoundIsRefusedBeforeParsing) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    EXPECT_FALSE(engine::parse_json_text(deep, &error));
    EXPECT_THAT(error, HasSubstr("nested more than"));
    // Brackets inside strings and comments do not count; real nesting up to the bound is fine.
    const std::string fine = "{\"a\": \"[[[[[[[[[[[[\", // {{{{{{{{\n \"b\": " + std::string(200, '[') +
                             std::string(200, ']') + "}";
    EXPECT_TRUE(engine::parse_json_text(fine, &error, /*allow_comments=*/true)) << error;
}

TEST(BadValues, OnlyRegularFilesAreReadSoAFifoNeverBlocks) {
    test_support::temp_dir dir;
    const auto fifo = dir.path() / "SaveData.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(engine::read_file(fifo, &error));
    EXPECT_THAT(error, HasSubstr("not a regular file"));
}

TEST(BadValues, ClockOffsetsBeyondFourteenHoursAreRefused) {
    for (const char* text :
         {"2026-03-10T09:30:00+14:01", "2026-03-10T09:30:00-23:59", "2026-03-10T09:30:00+01:60"})
        EXPECT_FALSE(engine::parse_iso8601(text)) << text;
    for (const char* text :
         {"2026-03-10T09:30:00+14:00", "2026-03-10T09:30:00-14:00", "2026-03-10T09:30:00+05:45"})
        EXPECT_TRUE(engine::parse_iso8601(text)) << text;
}

class BadTemplates : public core_test::fixture {};

TEST_F(BadTemplates, TransformsAndFieldsThatAreNotFiniteNameTheObjectAndTheField) {
    start();
    struct row {
        const char* node;
        const char* cause;
    };
    for (const row& r : {row{R"("position": [1e39, 0])", "position"}, row{R"("rotation": 1e39)", "rotation"},
                         row{R"("scale": 1e39)", "scale"}, row{R"("scale": [1, -1e39])", "scale"},
                         row{R"("components": [{"type": "Probe", "amount": 1e39}])", "amount"}}) {
        SCOPED_TRACE(r.node);
        start();
        write_asset("Level/1",
                    std::string(R"({"name": "Root", "children": [{"name": "Item", )") + r.node + "}]}");
        const std::string error = load_error("Level/1");
        EXPECT_THAT(error, HasSubstr("Item"));
        EXPECT_THAT(error, HasSubstr(r.cause));
    }
    start();
    write_asset("Level/2", std::string(300, '[') + std::string(300, ']'));
    EXPECT_THAT(load_error("Level/2"), HasSubstr("nested more than"));
}

}  // namespace
}  // namespace bad_values_test
