// The quick JSON reader against nlohmann's parser: wherever it answers, the value is the one nlohmann
// reads (kind for kind: unsigned, integer and float numbers apart; key order of ordered_json), and it
// gives up on everything nlohmann refuses, so errors keep nlohmann's message. Real content and the
// records the game writes take the quick path.
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "tests/support/source_paths.h"

namespace {

// Equal values of equal kinds all the way down (nlohmann's == takes 1 and 1.0 as equal).
template <class Json>
bool same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !same(i.value(), j.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float())
        return std::signbit(a.template get<double>()) == std::signbit(b.template get<double>()) && a == b;
    return a == b;
}

template <class Json>
std::optional<Json> nlohmann_reads(std::string_view text, bool comments) {
    try {
        return Json::parse(text, nullptr, true, comments);
    } catch (const typename Json::exception&) {
        return std::nullopt;
    }
}

// The reader's promise for one text: no answer, or nlohmann's value. Returns whether it answered.
template <class Json>
bool keeps_promise(std::string_view text, bool comments, std::string* problem) {
    auto quick = engine::json_reader<Json>(text, comments, engine::max_json_depth).read();
    if (!quick) return false;
    auto full = nlohmann_reads<Json>(text, comments);
    if (!full)
        *problem = "read " + quick->dump() + " where nlohmann refuses the text";
    else if (!same(*quick, *full))
        *problem = "read " + quick->dump() + " where nlohmann reads " + full->dump();
    return true;
}

TEST(JsonReader, ReadsWellFormedTextAsNlohmannDoes) {
    struct row {
        const char* text;
        bool comments;
    };
    const row rows[] = {
        {R"([0, -0, 7, -7, 18446744073709551615, -9223372036854775808, 9223372036854775807])", false},
        {R"([0.5, -0.0, 1e5, 1E-5, 2.5e+3, 0.1, 1.7976931348623157e308, 4.9e-324, 123.456e-7])", false},
        {R"(["", "plain", "q\"b\\s\/f\bf\fn\nr\rt\t", "☁️ 🧩 é ß"])", false},
        {"\"\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\"",
         false},
        {R"({"b": 1, "a": {"c": [], "d": {}}, "e": [[[]], {}], "f": [true, false, null]})", false},
        {R"({"k": 1, "j": 2, "k": 3})", false},  // a repeated key: first place, last value
        {" \t\r\n{ \"a\" : [ 1 , 2 ] } \n", false},
        {"// head\n{/* a */\"a\"/* b */:/* c */1// d\n,\"b\":[1/**/,2]}/* tail */", true},
        {"{\"a\": 1} // no newline at the end", true},
        {"{\"a\": \"http://x // not a comment /* nor this */\"}", true},
        {"/***/[/*/ still inside */1]", true},
        {"// only a line break ends this\r[1]", true},
        {"true", false},
        {"-12.5e-1", false},
    };
    for (const row& r : rows) {
        std::string problem;
        EXPECT_TRUE(keeps_promise<nlohmann::json>(r.text, r.comments, &problem)) << r.text << ": gave up";
        EXPECT_EQ(problem, "") << r.text;
        EXPECT_TRUE(keeps_promise<nlohmann::ordered_json>(r.text, r.comments, &problem)) << r.text;
        EXPECT_EQ(problem, "") << r.text;
        // And through the entry point every file read takes.
        std::string error;
        auto parsed = engine::parse_json_text(r.text, &error, r.comments);
        ASSERT_TRUE(parsed) << r.text << ": " << error;
        EXPECT_TRUE(same(*parsed, *nlohmann_reads<nlohmann::json>(r.text, r.comments))) << r.text;
    }
}

TEST(JsonReader, GivesUpWhereNlohmannRefusesOrReadsOtherwise) {
    struct row {
        std::string text;
        bool comments;
    };
    const row rows[] = {
        // Refused by nlohmann too: the reader must not read them.
        {"", false},
        {"  ", false},
        {"1 2", false},
        {"[1 2]", false},
        {"01", false},
        {"[-01]", false},
        {"1.", false},
        {".5", false},
        {"+1", false},
        {"-", false},
        {"1e", false},
        {"1e+", false},
        {"tru", false},
        {"truex", false},
        {"nul", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"{\"a\" 1}", false},
        {"{a:1}", false},
        {"{\"a\":}", false},
        {"[", false},
        {"{", false},
        {"[1]]", false},
        {"\"open", false},
        {"\"bad \\x\"", false},
        {"\"ctl \x01\"", false},
        {std::string("\"nul \0\"", 7), false},
        {"\"\xc0\x80\"", false},
        {"\"\xc1\xbf\"", false},
        {"\"\xe0\x80\x80\"", false},
        {"\"\xed\xa0\x80\"", false},
        {"\"\xf0\x80\x80\x80\"", false},
        {"\"\xf4\x90\x80\x80\"", false},
        {"\"\xf5\x80\x80\x80\"", false},
        {"\"\xe2\x82\"", false},
        {"\"\x80\"", false},
        {"\"\xff\"", false},
        {"[1] // comments not allowed", false},
        {"[1] /* open", true},
        {"[1] /", true},
        {"1/*x*/2", true},
        {"[1 /*x*/ 2]", true},
        {"/ [1]", true},
        {"\t\v[1]", false},
        {std::string("[1] //\0 x", 9), true},  // nlohmann ends a line comment at a NUL byte
        {std::string("[1] /*\0*/", 9), true},  // and refuses one in a block
        // Read by nlohmann, left to it: \u escapes, whole numbers past 64 bits, doubles out of range,
        // a byte-order mark, text after a NUL byte.
        {R"(["\u00e9", "\ud83e\udde9"])", false},
        {"18446744073709551616", false},
        {"-9223372036854775809", false},
        {"1e400", false},
        {"1e-400", false},
        {"\xef\xbb\xbf[1]", false},
        {std::string("[1]\0x", 5), false},  // nlohmann stops reading at a NUL byte
    };
    for (const row& r : rows) {
        std::string problem;
        keeps_promise<nlohmann::json>(r.text, r.comments, &problem);
        EXPECT_EQ(problem, "") << r.text;
        keeps_promise<nlohmann::ordered_json>(r.text, r.comments, &problem);
        EXPECT_EQ(problem, "") << r.text;
        // Errors come from nlohmann's parser, with its line and column.
        if (!nlohmann_reads<nlohmann::json>(r.text, r.comments)) {
            std::string error;
            EXPECT_FALSE(engine::parse_json_text(r.text, &error, r.comments)) << r.text;
            EXPECT_NE(error.find("not valid JSON"), std::string::npos) << r.text << ": " << error;
        }
    }
}

// Every one-byte change to a document (a byte dropped, or replaced by one of a set that matters to the
// grammar) still keeps the promise.
TEST(JsonReader, KeepsItsPromiseOnEveryOneByteChange) {
    const std::string doc =
        "{\"n\": [0, -1, 2.5e-3, 1E2], \"s\": \"a\\\"b \xc3\xa9\xe2\x98\x81\xf0\x9f\xa7\xa9\", // c\n"
        " \"o\": {\"t\": true, \"f\": false, \"z\": null, \"e\": [], \"d\": {}} /* b */}";
    const std::string swaps = std::string("{}[]:,\"\\/*-+.eE01 \n\ttfnu\x80\xc3\xe2\xf0\xff") + '\0';
    int answered = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        std::string dropped = doc;
        dropped.erase(i, 1);
        std::string problem;
        for (bool comments : {true, false}) {
            answered += keeps_promise<nlohmann::json>(dropped, comments, &problem);
            for (char c : swaps) {
                std::string changed = doc;
                changed[i] = c;
                answered += keeps_promise<nlohmann::ordered_json>(changed, comments, &problem);
            }
        }
        ASSERT_EQ(problem, "") << "change at byte " << i;
    }
    EXPECT_GT(answered, 0);
}

TEST(JsonReader, ReadsEveryShippedTemplateItself) {
    int files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(test_support::asset_dir())) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string error;
        auto text = engine::read_file(e.path(), &error);
        ASSERT_TRUE(text) << error;
        std::string problem;
        EXPECT_TRUE(keeps_promise<nlohmann::json>(*text, true, &problem)) << e.path() << ": gave up";
        EXPECT_EQ(problem, "") << e.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(JsonReader, RefusesNestingPastTheLimit) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    EXPECT_FALSE((engine::json_reader<nlohmann::json>(deep, false, engine::max_json_depth).read()));
    const std::string limit =
        std::string(engine::max_json_depth, '[') + std::string(engine::max_json_depth, ']');
    EXPECT_TRUE((engine::json_reader<nlohmann::json>(limit, false, engine::max_json_depth).read()));
    std::string error;
    EXPECT_FALSE(engine::parse_json_text(deep, &error));
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
}

}  // namespace
