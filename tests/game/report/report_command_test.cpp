// The report command over a real game's event log: level 1 played to the end by its solve script, and
// the errors a designer can meet (a folder without a log, a page that cannot be written).
#include "src/services/analytics/report/report_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/files.h"
#include "program/options.h"
#include "src/wiring/game_app.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct captured {
    std::string out, err;
    int code = 0;
};

// Runs the command inside the test process with memory streams in place of stdout and stderr, so
// its exit code and both texts can be checked together.
captured report(const std::vector<std::string>& folders, const std::string& page) {
    char *out_text = nullptr, *err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    captured c;
    c.code = mindbend::report::run_report(folders, page, out, err);
    // The buffers and sizes are only up to date after a flush or close, so both streams are closed
    // before the texts are copied. The buffers belong to the caller and are freed afterwards.
    std::fclose(out);
    std::fclose(err);
    c.out = out_text;
    c.err = err_text;
    std::free(out_text);
    std::free(err_text);
    return c;
}

TEST(ReportCommand, ReadsTheLogThatAPlayedLevelWrites) {
    test_support::temp_dir data, pages;
    mindbend::options opts;
    opts.headless = true;
    opts.fixed_dt = 0.02;
    opts.level = 1;
    opts.script = (test_support::test_data_dir().parent_path() / "levels" / "1.solve").string();
    opts.data_dir = data.path().string();
    opts.asset_dir = test_support::asset_dir().string();
    ASSERT_EQ(mindbend::run_game(opts), 0);

    const fs::path page = pages.path() / "report.html";
    // Reads the same folder the game has just written, so the format of the log is checked from
    // writer to reader.
    const captured c = report({data.path().string()}, page.string());
    ASSERT_EQ(c.code, 0) << c.err;
    EXPECT_NE(c.out.find("1 player(s)"), std::string::npos) << c.out;
    // level, started, completed, rate
    EXPECT_NE(c.out.find("       1        1          1    100%"), std::string::npos) << c.out;
    auto html = engine::read_file(page);
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("level 1: 1 started, 1 completed"), std::string::npos);
}

TEST(ReportCommand, AFolderWithoutALogOrAnUnwritablePageIsAnError) {
    test_support::temp_dir empty;
    captured c = report({empty.path().string()}, "");
    EXPECT_EQ(c.code, 1);
    EXPECT_NE(c.err.find("analytics_events.jsonl"), std::string::npos) << c.err;

    // An empty log gets the command past the missing-log error, so the second run reaches the
    // writing of the page.
    engine::write_file_atomic(empty.path() / "analytics_events.jsonl", "");
    // The page's parent is a regular file, so the path cannot be created whatever rights the user
    // has.
    c = report({empty.path().string()}, (empty.path() / "analytics_events.jsonl" / "report.html").string());
    EXPECT_EQ(c.code, 1);
    EXPECT_NE(c.err.find("report.html"), std::string::npos) << c.err;
}

TEST(ReportCommand, FlagsTakeEveryFolderUpToTheNextFlag) {
    std::string error;
    auto o = mindbend::parse_options({"--report", "a", "b", "--out", "r.html"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->report_dirs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o->report_out, "r.html");
    // The bad lines are a report flag with no folder at its end, one followed directly by another
    // flag, and an output page without a report. A failure prints the argument count, 1, 3 or 2,
    // to tell them apart.
    for (auto bad :
         {std::vector<std::string>{"--report"}, {"--report", "--out", "r.html"}, {"--out", "r.html"}})
        EXPECT_FALSE(mindbend::parse_options(bad, &error)) << bad.size();
}

}  // namespace
