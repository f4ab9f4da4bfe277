// The JSON record serializer: declared field order, pretty text, partial reads over a record, and
// record files written through a temporary file.
#include "engine/core/record.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/files.h"
#include "tests/engine/core/fixture.h"

namespace core_test {

// The values count from zero, and a record holds the number: busy is written as 1.
enum class mood { calm, busy };

// The defaults matter for reading: a list element that leaves out a key keeps the value given
// here.
struct level_entry {
    int stars = 0;
    bool unlocked = false;
    bool operator==(const level_entry&) const = default;
};

// Holds one field for each kind of value the serializer handles, including an enum, a nested
// record and lists of records, text and flags. The defaulted comparison covers every member, which
// lets the tests check a whole record at once.
struct save_record {
    int zeta = 0;  // declared first on purpose: output follows the declaration, not the alphabet
    float volume = 1;
    double total = 0;
    std::string name;
    bool sound = true;
    long long big = 0;
    mood feeling = mood::calm;
    std::vector<level_entry> levels;
    std::vector<std::string> tags;
    std::vector<bool> seen;
    level_entry best;
    bool operator==(const save_record&) const = default;
};

}  // namespace core_test

// The specialization has to stand outside core_test, because C++ allows it only in a namespace
// that encloses the template. That is why the test namespace is closed above and opened again
// below.
template <>
struct engine::record_traits<core_test::level_entry> {
    static constexpr auto fields =
        std::make_tuple(engine::record_field("stars", &core_test::level_entry::stars),
                        engine::record_field("unlocked", &core_test::level_entry::unlocked));
};

// Pairs each key with a member pointer, and the order here is the order of the output. A new
// member of save_record needs an entry here to be written and read, and a non-default value in
// sample(), or the round trip cannot notice its absence.
template <>
struct engine::record_traits<core_test::save_record> {
    using R = core_test::save_record;
    static constexpr auto fields =
        std::make_tuple(engine::record_field("zeta", &R::zeta), engine::record_field("volume", &R::volume),
                        engine::record_field("total", &R::total), engine::record_field("name", &R::name),
                        engine::record_field("sound", &R::sound), engine::record_field("big", &R::big),
                        engine::record_field("feeling", &R::feeling),
                        engine::record_field("levels", &R::levels), engine::record_field("tags", &R::tags),
                        engine::record_field("seen", &R::seen), engine::record_field("best", &R::best));
};

namespace core_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Every field gets a value other than its default, so one that is lost in writing or reading shows
// up in a comparison.
save_record sample() {
    save_record r;
    r.zeta = 3;
    r.volume = 0.1f;
    r.total = 2.5;
    r.name = "Ann";
    r.sound = false;
    // 1099511627776 does not fit in 32 bits, so it shows whether the full width is kept. The LL
    // suffix is needed because shifting a plain int by 40 is undefined.
    r.big = 1LL << 40;
    r.feeling = mood::busy;
    r.levels = {{3, true}, {0, false}};
    r.tags = {"a", "b"};
    r.seen = {true, false};
    r.best = {2, true};
    return r;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CoreRecord, WritesFieldsInDeclaredOrderPrettyPrinted) {
    save_record r = sample();
    // One level keeps the expected text short, and the cleared tags show that an empty list is
    // written as [] on one line.
    r.levels.resize(1);
    r.tags.clear();
    r.seen = {true};
    // The text must match exactly: four spaces a level and no line break at the end. The float is
    // written as 0.1, not with the digits it would have when widened to a double,
    // 0.10000000149011612.
    EXPECT_EQ(engine::to_json_text(r), R"({
    "zeta": 3,
    "volume": 0.1,
    "total": 2.5,
    "name": "Ann",
    "sound": false,
    "big": 1099511627776,
    "feeling": 1,
    "levels": [
        {
            "stars": 3,
            "unlocked": true
        }
    ],
    "tags": [],
    "seen": [
        true
    ],
    "best": {
        "stars": 2,
        "unlocked": true
    }
})");
}

TEST(CoreRecord, RoundTripsAndWritesAnAbsentTextAsEmpty) {
    save_record r = sample();
    // Starts from the defaults, so whatever equals the sample afterwards must have come from the
    // text.
    save_record back;
    std::string error;
    ASSERT_TRUE(engine::from_json_text(engine::to_json_text(r), back, &error)) << error;
    EXPECT_EQ(back, r);

    save_record blank;
    EXPECT_THAT(engine::to_json_text(blank), HasSubstr("\"name\": \"\""));
    save_record named = sample();
    // A null is not treated like a missing key: it replaces "Ann" with empty text. The error
    // argument may be left out.
    ASSERT_TRUE(engine::from_json_text(R"({"name": null})", named));
    EXPECT_EQ(named.name, "");
}

TEST(CoreRecord, ReadingOverwritesOnlyTheKeysPresentAndIgnoresUnknownOnes) {
    save_record r = sample();
    std::string error;
    ASSERT_TRUE(
        engine::from_json_text(R"({"zeta": 9, "unknown": {"deep": [1]}, "best": {"stars": 1}})", r, &error))
        << error;
    EXPECT_EQ(r.zeta, 9);
    EXPECT_EQ(r.best, (level_entry{1, true})) << "a nested record is overwritten key by key too";
    // Comparing with a sample changed in just two places shows that no other field moved and that
    // the unknown key was skipped with all it contains.
    save_record expected = sample();
    expected.zeta = 9;
    expected.best.stars = 1;
    EXPECT_EQ(r, expected);

    // A list is replaced as a whole.
    ASSERT_TRUE(engine::from_json_text(R"({"levels": [{"stars": 1}]})", r, &error)) << error;
    // The two old levels are gone. The new element starts from the defaults, so unlocked is false
    // and not the true that the first old level had.
    EXPECT_EQ(r.levels, (std::vector<level_entry>{{1, false}}));
}

TEST(CoreRecord, BadInputLeavesTheRecordAsItWas) {
    struct bad_case {
        const char* text;
        const char* error;
    };
    // An error names the place by its path, with list positions counted from zero, as in
    // levels[1].stars. A whole number too big for an int, such as 99999999999, is reported as out
    // of range and not as a wrong type.
    const std::vector<bad_case> cases{
        {R"({"zeta": "three"})", "zeta: expected a whole number"},
        {R"({"zeta": 1.5})", "zeta: expected a whole number"},
        {R"({"zeta": 99999999999})", "zeta: out of range"},
        {R"({"sound": 1})", "sound: expected true or false"},
        {R"({"name": 5})", "name: expected text"},
        {R"({"levels": {"stars": 1}})", "levels: expected a list"},
        {R"({"zeta": 4, "levels": [{"stars": 1}, {"stars": "x"}]})",
         "levels[1].stars: expected a whole number"},
        {R"({"best": 3})", "best: expected an object"},
        {R"({"seen": [true, 0]})", "seen[1]: expected true or false"},
        {R"({"feeling": 2.5})", "feeling: expected a whole number"},
        {R"([1, 2])", "expected an object"},
        {R"({"zeta": 1)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // A fresh sample for each row, so one case cannot hide the damage done by another.
        save_record r = sample();
        std::string error;
        EXPECT_FALSE(engine::from_json_text(c.text, r, &error)) << c.text;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.text;
        // The row with zeta 4 matters most here: its first key is good and the fault comes later,
        // yet zeta must still be 3. A read takes effect as a whole or not at all.
        EXPECT_EQ(r, sample()) << c.text;
    }
}

TEST(CoreRecordFile, RoundTripThroughAFile) {
    temp_dir dir;
    // The folder "save" does not exist yet, so writing has to create it.
    fs::path file = dir.path() / "save" / "SaveData.json";
    std::string error;
    ASSERT_TRUE(engine::write_record_file(file, sample(), &error)) << error;
    // The file holds exactly the text of the record, with nothing added around it.
    EXPECT_EQ(slurp(file), engine::to_json_text(sample()));
    save_record back;
    ASSERT_TRUE(engine::read_record_file(file, back, &error)) << error;
    EXPECT_EQ(back, sample());
}

TEST(CoreRecordFile, MissingOrMalformedFileIsAnErrorAndTouchesNothing) {
    temp_dir dir;
    fs::path file = dir.path() / "SaveData.json";
    save_record r = sample();
    std::string error;
    EXPECT_FALSE(engine::read_record_file(file, r, &error));
    EXPECT_THAT(error, HasSubstr("cannot open"));
    // A failed read must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(file));

    std::ofstream(file) << "{\"zeta\": 5,";
    EXPECT_FALSE(engine::read_record_file(file, r, &error));
    // For a file the error names both the path and the fault, where reading from text can give
    // only the fault.
    EXPECT_THAT(error, HasSubstr(file.string()));
    EXPECT_THAT(error, HasSubstr("not valid JSON"));
    EXPECT_EQ(r, sample());
    EXPECT_EQ(slurp(file), "{\"zeta\": 5,");
}

TEST(CoreRecordFile, FailureBeforeTheRenameLeavesTheOldFileIntact) {
    temp_dir dir;
    fs::path file = dir.path() / "SaveData.json";
    ASSERT_TRUE(engine::write_record_file(file, sample()));
    const std::string old_text = slurp(file);
    save_record changed = sample();
    changed.zeta = 100;
    engine::write_options crash;
    bool temp_was_complete = false;
    // The hook looks at the temporary file while it still exists, then returns false to stop
    // before the rename. It captures by reference so that its finding reaches the check below.
    crash.before_rename = [&] {
        fs::path tmp = file;
        // Appends to the name, giving SaveData.json.tmp beside the target. In the same folder the
        // rename stays within one file system, so it need not copy any data.
        tmp += ".tmp";
        temp_was_complete = slurp(tmp) == engine::to_json_text(changed);
        return false;
    };
    std::string error;
    EXPECT_FALSE(engine::write_record_file(file, changed, &error, crash));
    EXPECT_TRUE(temp_was_complete) << "the new text goes to a temporary file in the same folder";
    EXPECT_THAT(error, HasSubstr("abandoned"));
    EXPECT_EQ(slurp(file), old_text);
    // The folder must hold a single entry, SaveData.json itself, so the abandoned temporary file
    // has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace core_test
