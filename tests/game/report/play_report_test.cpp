// The play report over small hand-made event logs: who started, completed, failed (and how) and skipped
// each level, the medians, the hints, the funnel and the worst levels.
#include "src/services/analytics/report/play_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/services/analytics/report/event_log.h"
#include "src/services/analytics/report/report_output.h"

namespace {

using namespace mindbend::report;

// A log from (seconds after 10:00, event name) pairs.
event_log log_of(const std::vector<std::pair<int, std::string>>& events) {
    std::string text;
    for (const auto& [s, name] : events) {
        char time[64];
        std::snprintf(time, sizeof time, "2026-12-20T10:%02d:%02d.0000000+00:00", s / 60, s % 60);
        text += R"({"name":")" + name + R"(","time":")" + time + "\"}\n";
    }
    return parse_event_log(text);
}

// Player A: level 1 first try in 20 s; level 2 times out, then a wrong answer, then done in 30 s;
//           level 3 skipped with an ad; buys a hint on level 2.
// Player B: level 1 in 40 s after a wrong answer (10 s); level 2 done in 50 s with a hint ad; gives up on 3.
// Player C: level 1 in 60 s; later events of another launch do not lengthen that attempt.
std::vector<event_log> three_players() {
    return {
        log_of({{0, "Session1"},
                {0, "LevelStart_1"},
                {20, "LevelComplete_1"},
                {30, "LevelStart_2"},
                {210, "LF_Level_1_Time0"},
                {210, "LevelFailed_2"},
                {215, "LevelRestart_2"},
                {216, "LevelStart_2"},
                {240, "GH_Look at the sky_Level_2"},
                {250, "LevelFailed_2"},
                {260, "LevelStart_2"},
                {290, "LevelComplete_2"},
                {300, "LevelStart_3"},
                {320, "GP_Skip"},
                {330, "LevelStart_4"}}),
        log_of({{0, "LevelStart_1"},
                {10, "LevelFailed_1"},
                {12, "LevelStart_1"},
                {42, "LevelComplete_1"},
                {50, "LevelStart_2"},
                {60, "GH_1_Rew_Level_2"},
                {100, "LevelComplete_2"},
                {110, "LevelStart_3"},
                {150, "GP_Skip"}}),
        log_of({{0, "LevelStart_1"}, {60, "LevelComplete_1"}, {900, "Session2"}, {901, "MM_Play"}}),
    };
}

TEST(PlayReport, CountsPlayersPerLevelAndHowTheyFailed) {
    const play_report r = build_play_report(three_players());
    ASSERT_EQ(r.players, 3);
    ASSERT_GE(r.levels.size(), 200u);
    struct row {
        int level, started, completed, failed, timer, wrong, skipped, hints, hint_ads;
    };
    for (const row& e :
         {row{1, 3, 3, 1, 0, 1, 0, 0, 0}, row{2, 2, 2, 1, 1, 1, 0, 1, 1}, row{3, 2, 0, 0, 0, 0, 1, 0, 0},
          row{4, 1, 0, 0, 0, 0, 0, 0, 0}, row{5, 0, 0, 0, 0, 0, 0, 0, 0}}) {
        const level_figures& f = r.levels[static_cast<std::size_t>(e.level - 1)];
        SCOPED_TRACE("level " + std::to_string(e.level));
        EXPECT_EQ(f.level, e.level);
        EXPECT_EQ(f.started, e.started);
        EXPECT_EQ(f.completed, e.completed);
        EXPECT_EQ(f.failed, e.failed);
        EXPECT_EQ(f.failed_timer, e.timer);
        EXPECT_EQ(f.failed_wrong, e.wrong);
        EXPECT_EQ(f.skipped, e.skipped);  // B asked for a skip on 3 but never left it: not a skip
        EXPECT_EQ(f.hints_bought, e.hints);
        EXPECT_EQ(f.hint_ads, e.hint_ads);
    }
}

TEST(PlayReport, MediansCountAttemptsAndSecondsToTheFirstCompletion) {
    const play_report r = build_play_report(three_players());
    // Level 1: attempts 1, 2, 1 -> 1; seconds 20, 10 + 30, 60 -> 40.
    EXPECT_EQ(r.levels[0].median_attempts, 1.0);
    EXPECT_EQ(r.levels[0].median_seconds, 40.0);
    // Level 2: attempts 3 and 1 -> 2; seconds 185 + 34 + 30 = 249 and 50 -> 149.5.
    EXPECT_EQ(r.levels[1].median_attempts, 2.0);
    EXPECT_EQ(r.levels[1].median_seconds, 149.5);
    // Nobody completed level 3: no medians, a rate of 0; nobody started level 5: no rate.
    EXPECT_FALSE(r.levels[2].median_attempts);
    EXPECT_EQ(r.levels[2].completion_rate(), 0.0);
    EXPECT_FALSE(r.levels[4].completion_rate());
}

TEST(PlayReport, WorstLevelsAreTheStartedOnesWithTheLowestRates) {
    const play_report r = build_play_report(three_players());
    const auto worst = r.worst(10);
    ASSERT_EQ(worst.size(), 4u);    // only levels somebody started
    EXPECT_EQ(worst[0]->level, 3);  // 0 of 2 before 0 of 1: more players first
    EXPECT_EQ(worst[1]->level, 4);
    EXPECT_EQ(worst[2]->level, 1);
}

TEST(PlayReport, DamagedLinesAreSkippedAndCounted) {
    const event_log log = parse_event_log(
        "{\"name\":\"LevelStart_1\",\"time\":\"2026-12-20T10:00:00.0000000+00:00\"}\n"
        "not json\n\n"
        "{\"name\":7,\"time\":\"2026-12-20T10:00:01.0000000+00:00\"}\n"
        "{\"name\":\"LevelComplete_1\",\"time\":\"yesterday\"}\n"
        "{\"name\":\"LevelStart_99999999999\",\"time\":\"2026-12-20T10:00:02.0000000+00:00\"}\n"
        "{\"name\":\"LevelComplete_1\",\"time\":\"2026-12-20T10:00:05.0000000+00:00\"}");
    EXPECT_EQ(log.unreadable_lines, 3);
    const play_report r = build_play_report({log});
    EXPECT_EQ(r.unreadable_lines, 3);
    EXPECT_EQ(r.levels.size(), 200u);  // the out-of-range level adds nothing
    EXPECT_EQ(r.levels[0].completed, 1);
    EXPECT_EQ(r.levels[0].median_seconds, 5.0);
}

TEST(PlayReport, PageIsSelfContainedAndShowsTheFunnel) {
    const std::string page = report_html(build_play_report(three_players()));
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("level 2: 2 started, 2 completed"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("http://", page.find("</svg>")), std::string::npos);  // nothing fetched
    const std::string table = report_table(build_play_report(three_players()));
    EXPECT_NE(table.find("3 player(s)"), std::string::npos);
    EXPECT_NE(table.find("Lowest completion rates"), std::string::npos);
}

}  // namespace
