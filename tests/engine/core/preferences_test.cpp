// The preference store: typed values by key, kept in one JSON file written through a temporary file.
#include "engine/core/preferences.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "engine/core/files.h"
#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Reads the whole file as text. A file that cannot be opened gives an empty string, so comparing
// it with expected text fails cleanly.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CorePreferences, TypedValuesWithFallbacks) {
    temp_dir dir;
    engine::preferences p(dir.path() / "preferences.json");
    p.set_int("Coins", 25);
    p.set_float("Volume", 0.3f);
    p.set_string("Name", "Ann");
    EXPECT_EQ(p.get_int("Coins"), 25);
    EXPECT_EQ(p.get_float("Volume"), 0.3f);
    EXPECT_EQ(p.get_string("Name"), "Ann");
    // A missing key or a value of another type gives the fallback.
    EXPECT_EQ(p.get_int("Missing", 7), 7);
    // Types are not converted into each other: Coins is stored as the whole number 25, yet reading
    // it as a float gives the fallback 1.5.
    EXPECT_EQ(p.get_float("Coins", 1.5f), 1.5f);
    EXPECT_EQ(p.get_string("Coins", "none"), "none");
    // With no fallback passed, the getter returns 0 for a value of the wrong type.
    EXPECT_EQ(p.get_int("Name"), 0);
    EXPECT_TRUE(p.has_key("Name"));
    p.delete_key("Name");
    EXPECT_FALSE(p.has_key("Name"));
    p.set_int("Name", 3);  // a key may change its type
    EXPECT_EQ(p.get_int("Name"), 3);
    // JSON has no way to write NaN. The refused call keeps the earlier 0.3 and does not remove the
    // key.
    p.set_float("Volume", std::nanf(""));
    EXPECT_EQ(p.get_float("Volume"), 0.3f) << "a value the file cannot hold is refused";
    p.delete_all();
    EXPECT_FALSE(p.has_key("Coins"));
}

TEST(CorePreferences, RoundTripThroughTheFile) {
    temp_dir dir;
    fs::path file = dir.path() / "preferences.json";
    {
        // The first store lives in its own scope, so the one opened afterwards can know the values
        // only from the file.
        engine::preferences p(file);
        p.set_int("Coins", -4);
        // The check after loading is for exact equality, so the text must hold enough digits to
        // give the same float again.
        p.set_float("Volume", 0.1f);
        // Text that looks like a date must stay plain text and come back character for character,
        // with its zeros and its offset.
        p.set_string("Time", "2026-12-23T10:00:00.0000000+02:00");
        p.set_string("Empty", "");
        EXPECT_TRUE(p.dirty());
        ASSERT_TRUE(p.flush());
        EXPECT_FALSE(p.dirty());
    }
    engine::preferences q(file);
    EXPECT_EQ(q.load_error(), "");
    EXPECT_EQ(q.get_int("Coins"), -4);
    EXPECT_EQ(q.get_float("Volume"), 0.1f);
    EXPECT_EQ(q.get_string("Time"), "2026-12-23T10:00:00.0000000+02:00");
    // A stored empty string is still a key, which sets it apart from a key that was never written.
    EXPECT_TRUE(q.has_key("Empty"));
    EXPECT_FALSE(q.has_key("Other"));
    // Loading does not count as a change, so a freshly opened store has nothing to save.
    EXPECT_FALSE(q.dirty());
}

TEST(CorePreferences, SettingTheSameValueAgainChangesNothing) {
    temp_dir dir;
    engine::preferences p(dir.path() / "preferences.json");
    p.set_int("A", 1);
    ASSERT_TRUE(p.flush());
    // Setting an equal value of the same type leaves the store clean, which spares a needless
    // write of the file.
    p.set_int("A", 1);
    EXPECT_FALSE(p.dirty());
    p.set_float("A", 1);
    EXPECT_TRUE(p.dirty()) << "the same number as another type is a change";
}

TEST(CorePreferences, MalformedFileIsReportedAndKeptUntilTheNextSave) {
    struct damaged {
        const char* text;
        const char* why;
    };
    // A good file maps each key to an object whose single member names the type, as in {"Coins":
    // {"int": 3}}. The rows break this at four levels: the JSON syntax, the outermost value, the
    // shape of an entry and the type of its value.
    for (const damaged& d :
         {damaged{"{\"Coins\": {\"int\": 3}", "not valid JSON"}, damaged{"[1, 2]", "not an object"},
          damaged{"{\"Coins\": 3}", "bad entry \"Coins\""},
          damaged{"{\"Coins\": {\"int\": \"3\"}}", "bad entry \"Coins\""}}) {
        temp_dir dir;
        fs::path file = dir.path() / "preferences.json";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the store opens the file.
        std::ofstream(file) << d.text;
        std::vector<std::string> lines;
        engine::logger log;
        log.set_quiet(true);
        log.capture(&lines);
        // A damaged file does not throw. The store starts empty, keeps the reason in load_error
        // and logs one warning.
        engine::preferences p(file, &log);
        EXPECT_THAT(p.load_error(), HasSubstr(file.string())) << d.text;
        EXPECT_THAT(p.load_error(), HasSubstr(d.why)) << d.text;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("warn: preferences"));
        EXPECT_FALSE(p.has_key("Coins"));
        EXPECT_EQ(slurp(file), d.text) << "nothing is overwritten on load";
        EXPECT_TRUE(p.flush()) << "nothing to write yet";
        EXPECT_EQ(slurp(file), d.text);

        // The first real change makes the next flush write, and the damaged text is moved aside
        // before its place is taken.
        p.set_int("Coins", 9);
        ASSERT_TRUE(p.flush());
        fs::path aside = file;
        // This operator appends to the file name with no separator, giving
        // preferences.json.corrupt in the same folder.
        aside += ".corrupt";
        EXPECT_EQ(slurp(aside), d.text) << "the damaged file is kept aside";
        EXPECT_EQ(engine::preferences(file).get_int("Coins"), 9);
    }
}

TEST(CorePreferences, FailureBeforeTheRenameLeavesTheOldFile) {
    temp_dir dir;
    fs::path file = dir.path() / "preferences.json";
    std::vector<std::string> lines;
    engine::logger log;
    log.set_quiet(true);
    log.capture(&lines);
    engine::preferences p(file, &log);
    p.set_int("Coins", 1);
    ASSERT_TRUE(p.flush());
    const std::string old_text = slurp(file);

    engine::write_options crash;
    // The hook runs once the new text is written but not yet in place. Returning false ends the
    // save there, as a crash at that moment would.
    crash.before_rename = [] { return false; };
    p.set_write_options(crash);
    p.set_int("Coins", 2);
    EXPECT_FALSE(p.flush());
    // A failed save leaves the store dirty, so the flush further down can write the value 2
    // without it being set again.
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(slurp(file), old_text);
    // A second store reads the disk and still sees 1, while the first one holds 2 in memory.
    EXPECT_EQ(engine::preferences(file).get_int("Coins"), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), HasSubstr("error: preferences not saved"));

    p.set_write_options({});
    EXPECT_TRUE(p.flush());
    EXPECT_EQ(engine::preferences(file).get_int("Coins"), 2);
}

TEST(CorePreferences, RuntimeSavesAtTheEndOfAFrameThatChangedThem) {
    temp_dir assets, data;
    engine::runtime_config cfg;
    cfg.asset_root = assets.path();
    cfg.data_folder = data.path();
    cfg.quiet_log = true;
    fs::path file = data.path() / "preferences.json";
    {
        // The runtime has its own scope because its destruction is part of the test.
        engine::runtime rt(cfg);
        // A frame that changes no preference does not even create the file.
        rt.step(0.02);
        EXPECT_FALSE(fs::exists(file));
        // Setting a value changes memory only. The file appears when the next step ends.
        rt.prefs().set_int("Coins", 5);
        EXPECT_FALSE(fs::exists(file));
        rt.step(0.02);
        EXPECT_EQ(engine::preferences(file).get_int("Coins"), 5);
        // No frame follows this change, so only the end of the runtime can save it.
        rt.prefs().set_int("Coins", 6);
    }
    EXPECT_EQ(engine::preferences(file).get_int("Coins"), 6) << "and when the runtime ends";
}

}  // namespace
}  // namespace core_test
