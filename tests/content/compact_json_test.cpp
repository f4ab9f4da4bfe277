// Compacting the installed content: comments and the whitespace between tokens go, strings (with their
// escapes, slashes and spaces) stay byte for byte, and a file that is not JSON is left alone with a
// message naming it. Every real template compacts to the document it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"
#include "tools/compact_json/compact.h"

namespace {

TEST(CompactJson, DropsCommentsAndLayoutKeepsStrings) {
    struct {
        const char* text;
        const char* compacted;
    } cases[] = {
        {"// a note\n{\n  \"a\": 1, /* inline */ \"b\": [1, 2]\n}\n", R"({"a":1,"b":[1,2]})"},
        {R"({"url": "http://x/y // not a comment", "t": "a /* b */ c"})",
         R"({"url":"http://x/y // not a comment","t":"a /* b */ c"})"},
        {R"({"q": "say \"hi\" \\", "e": "☁️ two  spaces"})",
         R"({"q":"say \"hi\" \\","e":"☁️ two  spaces"})"},
        {"[1.50, -0, 1e2]\t// numbers as written\r\n", "[1.50,-0,1e2]"},
        {"{}// no newline at the end", "{}"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(compact_json::compact(c.text, &error).value_or("<" + error + ">"), c.compacted) << c.text;
    }
    for (const char* broken : {R"({"a": "open)", "{} /* open"}) {
        std::string error;
        EXPECT_FALSE(compact_json::compact(broken, &error)) << broken;
        EXPECT_NE(error.find("not closed"), std::string::npos) << error;
    }
}

TEST(CompactJson, AFileThatIsNotJsonIsLeftAsItWas) {
    test_support::temp_dir dir;
    const auto good = dir.path() / "good.json", bad = dir.path() / "bad.json";
    ASSERT_TRUE(engine::write_file_atomic(good, "{\n  \"a\": [1, 2] // two\n}\n"));
    // Two numbers that compacting would join into one.
    ASSERT_TRUE(engine::write_file_atomic(bad, "[1 2]"));
    std::string error;
    EXPECT_TRUE(compact_json::compact_file(good.string(), &error)) << error;
    EXPECT_EQ(engine::read_file(good), R"({"a":[1,2]})");
    EXPECT_FALSE(compact_json::compact_file(bad.string(), &error));
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    EXPECT_EQ(engine::read_file(bad), "[1 2]");
}

TEST(CompactJson, EveryTemplateCompactsToTheSameDocument) {
    std::size_t before = 0, after = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(test_support::asset_dir())) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        auto text = engine::read_file(e.path());
        ASSERT_TRUE(text);
        std::string error;
        auto small = compact_json::compact(*text, &error);
        ASSERT_TRUE(small) << error;
        EXPECT_EQ(engine::parse_json_text(*small, &error), engine::parse_json_text(*text, &error, true));
        before += text->size();
        after += small->size();
    }
    EXPECT_LT(after, before);
}

}  // namespace
