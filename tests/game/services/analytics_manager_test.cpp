// Analytics_Manager over the local service: readiness, events, and the remote values with their
// defaults, late arrival and every way a fetch can fail.
#include "src/services/analytics/Analytics_Manager.h"

#include <gtest/gtest.h>

#include "src/core/save/stored_time.h"
#include "tests/game/core/game_fixture.h"

namespace {

using mindbend::analytics_service;
using mindbend::analytics_settings;
using mindbend::testing::event_names;
using mindbend::testing::immediate;
using mindbend::testing::write_text;
namespace fs = std::filesystem;

// Tests build a manager with known scene values, step the runtime and read the manager's fields. A
// value can come from three places, the scene, the registered defaults or the remote file, and the
// numbers are chosen to tell them apart.
class AnalyticsManagerTest : public mindbend::testing::game_fixture {
protected:
    // A manager with scene values that differ from the defaults, so each outcome shows where a value came
    // from.
    Analytics_Manager& make_manager(analytics_settings settings = immediate()) {
        // The settings go in when the runtime starts, so a test prepares its remote file and
        // latencies before it asks for a manager.
        start_runtime({}, std::move(settings));
        auto* am = rt().create_object("Analytics_Manager")->add_component<Analytics_Manager>();
        am->maineReward_RC_Fetch = 11;
        am->Interstitial_Ad_onlvlComplete_RC_Fetch = 3;
        am->Interstitial_Ad_onlvlFailed_RC_Fetch = 3;
        am->Interstitial_Ad_onPause_RC_Fetch = 1;
        // The session value has a default held in a field of its own. With 2 here and 1 there, a
        // result of 1 shows that the default was applied, and 2 that nothing was touched.
        am->static_Interstitial_Ad_onSession_RC_Fetch = 2;
        am->static_Interstitial_Ad_onSession_RC_Defult = 1;
        return *am;
    }
    // Each call overwrites the same file, so a test can have just one remote content at a time.
    fs::path remote_file(const std::string& text) {
        fs::path p = data.path() / "remote.json";
        write_text(p, text);
        return p;
    }
    // Used for the failure cases: a failed fetch must leave the scene values alone and not fall
    // back to the registered defaults, which would give 2 instead of 3 for completed levels.
    void expect_scene_values(const Analytics_Manager& am) {
        EXPECT_EQ(am.maineReward_RC_Fetch, 11);
        EXPECT_EQ(am.Interstitial_Ad_onlvlComplete_RC_Fetch, 3);
        EXPECT_EQ(am.Interstitial_Ad_onlvlFailed_RC_Fetch, 3);
        EXPECT_EQ(am.Interstitial_Ad_onPause_RC_Fetch, 1);
        EXPECT_EQ(am.static_Interstitial_Ad_onSession_RC_Fetch, 2);
        EXPECT_FALSE(am.Levels_Priority);
        EXPECT_FALSE(am.remoteValuesFetched);
    }
};

TEST_F(AnalyticsManagerTest, FetchCopiesTheSixValues) {
    auto file = remote_file(R"({"base_value": 40, "Level_Complete": 4, "Level_Fail": 0, "Level_Pause": 2,
                                "Ist_session": 1, "Levels_Priority": true, "unused": "x"})");
    Analytics_Manager& am = make_manager(immediate(file));
    // The first step starts the fetch, and a later one hands its result to the manager on the main
    // loop.
    step(2);
    EXPECT_TRUE(am.analyticsInitialized);
    EXPECT_TRUE(am.remoteValuesFetched);
    EXPECT_TRUE(am.remote_settled());
    EXPECT_EQ(am.maineReward_RC_Fetch, 40);
    EXPECT_EQ(am.Interstitial_Ad_onlvlComplete_RC_Fetch, 4);
    EXPECT_EQ(am.Interstitial_Ad_onlvlFailed_RC_Fetch, 0);
    EXPECT_EQ(am.Interstitial_Ad_onPause_RC_Fetch, 2);
    EXPECT_EQ(am.static_Interstitial_Ad_onSession_RC_Fetch, 1);
    EXPECT_TRUE(am.Levels_Priority);
    // These are compared as whole lines, so a changed prefix or value format fails, such as "true"
    // in place of "True".
    for (const char* line :
         {"info: Remote Function Called", "info: Remote-Config Ready!",
          "info: Fetching Remote-Config Data...", "info: Interstitial_Ad_onlvlComplete_RC_Fetch : 4",
          "info: Interstitial_Ad_onlvlFailed_RC_Fetch : 0", "info: Interstitial_Ad_onPause_RC_Fetch : 2",
          "info: Levels priority : True", "info: Fetched Successfully..."})
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    auto& service = analytics_service::of(rt());
    EXPECT_EQ(service.session_timeout(), 1800);
    EXPECT_FALSE(service.user_property("sign_up_method").empty());
}

// A successful fetch with keys left out differs from a failed one: missing keys replace the scene
// values with defaults, so 3 becomes 2 for completed and failed levels.
TEST_F(AnalyticsManagerTest, MissingKeysGiveTheRegisteredDefaults) {
    auto file = remote_file(R"({"base_value": 25})");
    Analytics_Manager& am = make_manager(immediate(file));
    step(2);
    ASSERT_TRUE(am.remoteValuesFetched);
    EXPECT_EQ(am.maineReward_RC_Fetch, 25);
    EXPECT_EQ(am.Interstitial_Ad_onlvlComplete_RC_Fetch, 2);
    EXPECT_EQ(am.Interstitial_Ad_onlvlFailed_RC_Fetch, 2);
    EXPECT_EQ(am.Interstitial_Ad_onPause_RC_Fetch, 2);
    EXPECT_EQ(am.static_Interstitial_Ad_onSession_RC_Fetch, 1);  // the _Defult, not the scene value 2
    EXPECT_FALSE(am.Levels_Priority);
}

// Each value is judged by itself, so one bad key does not spoil the others. A fraction, a boolean,
// null and plain text are refused as whole numbers, and the number 1 is refused as a boolean; the
// text "4" is accepted as 4.
TEST_F(AnalyticsManagerTest, ValuesOfTheWrongKindFallBackToTheDefaults) {
    auto file =
        remote_file(R"({"base_value": "abc", "Level_Complete": 2.5, "Level_Fail": "4", "Level_Pause": true,
                                "Ist_session": null, "Levels_Priority": 1})");
    Analytics_Manager& am = make_manager(immediate(file));
    step(2);
    ASSERT_TRUE(am.remoteValuesFetched);
    EXPECT_EQ(am.maineReward_RC_Fetch, 15);
    EXPECT_EQ(am.Interstitial_Ad_onlvlComplete_RC_Fetch, 2);
    EXPECT_EQ(am.Interstitial_Ad_onlvlFailed_RC_Fetch,
              4);  // a whole number written as text is a whole number
    EXPECT_EQ(am.Interstitial_Ad_onPause_RC_Fetch, 2);
    EXPECT_EQ(am.static_Interstitial_Ad_onSession_RC_Fetch, 1);
    EXPECT_FALSE(am.Levels_Priority);
    // The quotes around the key belong to the message and keep one key from matching inside a
    // longer one.
    for (const char* key : {"\"base_value\"", "\"Level_Complete\"", "\"Level_Pause\"", "\"Ist_session\"",
                            "\"Levels_Priority\""})
        EXPECT_TRUE(logged(std::string("remote value ") + key)) << key;
    // An accepted conversion must not be reported, or correct remote files would fill the log with
    // warnings.
    EXPECT_FALSE(logged("remote value \"Level_Fail\""));
}

TEST_F(AnalyticsManagerTest, RemoteNumbersOutsideWhatTheGameCanUseKeepTheirDefaults) {
    // A negative base would make levels cost coins; one past an int used to wrap (4294967336 -> 40).
    struct row {
        // Pasted into the JSON as it stands, so a row that needs a text value brings its own
        // quotes, as the last one does.
        const char* base_value;
        int expected;
    };
    // The accepted range is 0 to 100000 with both ends included; outside it the default 15
    // applies. 4294967336 is 2^32 + 40, which cut to 32 bits would look like a valid 40. The last
    // row is one below the smallest 32-bit int and arrives as text.
    for (const row& r : {row{"40", 40}, row{"0", 0}, row{"100000", 100000}, row{"100001", 15}, row{"-5", 15},
                         row{"4294967336", 15}, row{"\"-2147483649\"", 15}}) {
        auto file =
            remote_file(std::string(R"({"base_value": )") + r.base_value + R"(, "Levels_Priority": "true"})");
        Analytics_Manager& am = make_manager(immediate(file));
        step(2);
        EXPECT_EQ(am.maineReward_RC_Fetch, r.expected) << r.base_value;
        // The priority flag arrives as the text "true" and must be taken in every row, which shows
        // that a refused base value does not discard the rest of the fetch.
        EXPECT_TRUE(am.Levels_Priority) << r.base_value;
    }
}

// One way for a fetch to fail. The rows are filled by position, so the order of these fields
// matters to the list below.
struct failed_fetch {
    const char* name;
    const char* file_text;  // null: no --remote-config file at all
    bool missing_file = false;
    bool offline = false;
};

class FailedFetchTest : public AnalyticsManagerTest, public ::testing::WithParamInterface<failed_fetch> {
protected:
    // Starts from settings without delays and changes just what the row names. The missing-file
    // path is set after the file text, so it would win if a row had both.
    analytics_settings settings() {
        const failed_fetch& c = GetParam();
        analytics_settings s = immediate();
        if (c.file_text) s.remote_config_file = remote_file(c.file_text);
        if (c.missing_file) s.remote_config_file = data.path() / "nowhere.json";
        s.offline = c.offline;
        return s;
    }
};

TEST_P(FailedFetchTest, KeepsSceneValuesAndSaysSo) {
    Analytics_Manager& am = make_manager(settings());
    step(3);
    EXPECT_TRUE(am.analyticsInitialized);
    // Settled means that the fetch has ended, not that it succeeded, so it is true here while
    // remoteValuesFetched stays false.
    EXPECT_TRUE(am.remote_settled());
    expect_scene_values(am);
    EXPECT_TRUE(logged("info: Fetch Failed For Unknown Reason..."));
}

TEST_P(FailedFetchTest, IsQuietWithoutShowLogs) {
    Analytics_Manager& am = make_manager(settings());
    // Changed after the manager is made but before the first step, which is early enough because
    // the fetch and its messages come with the steps.
    am.showLogs = false;
    step(3);
    expect_scene_values(am);
    EXPECT_FALSE(logged("Fetch Failed"));
    EXPECT_FALSE(logged("Fetching Remote-Config Data..."));
    EXPECT_TRUE(logged("Remote Function Called"));  // not gated
}

// The offline row has a valid file with 40 in it, so its failure can come only from being offline.
// The row's name becomes part of the test name, so it must be unique and free of spaces and
// hyphens.
INSTANTIATE_TEST_SUITE_P(Fetch, FailedFetchTest,
                         ::testing::Values(failed_fetch{"no_flag", nullptr},
                                           failed_fetch{"missing_file", nullptr, true},
                                           failed_fetch{"malformed", R"({"base_value": 40,)"},
                                           failed_fetch{"not_an_object", "[40, 2, 2]"},
                                           failed_fetch{"offline", R"({"base_value": 40})", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsManagerTest, ThrottledFetchNamesTheEndTime) {
    analytics_settings s = immediate(remote_file(R"({"base_value": 40})"));
    // The message prints this time as month/day/year with a 24-hour clock and without the offset.
    s.throttled_until = engine::parse_iso8601("2026-03-10T10:45:05+01:00");
    Analytics_Manager& am = make_manager(s);
    step(2);
    expect_scene_values(am);
    EXPECT_TRUE(logged("info: Fetch Throttled Until 03/10/2026 10:45:05"));
}

TEST_F(AnalyticsManagerTest, ValuesArriveLateOnTheMainLoop) {
    analytics_settings s = immediate(remote_file(R"({"base_value": 40})"));
    // The delay counts from the moment the fetch is asked for, in game time: asked at 0.1 s, it is
    // due at 1.1 s.
    s.fetch_latency = 1.0;
    Analytics_Manager& am = make_manager(s);
    auto& service = analytics_service::of(rt());
    step(10);  // asked for at 0.1 s, so at 1.0 s the worker has not even started
    EXPECT_EQ(am.maineReward_RC_Fetch, 11);
    EXPECT_TRUE(service.busy());
    rt().step(0.1);  // 1.1 s: the worker starts reading
    // Waits for the worker thread alone and does not run the main loop, which makes the check
    // below independent of thread timing.
    service.wait_idle();
    // The worker is done, but nothing of the manager changes until the main loop hands the result over.
    EXPECT_EQ(am.maineReward_RC_Fetch, 11);
    EXPECT_FALSE(am.remoteValuesFetched);
    // This step runs the continuation that copies the values, and from then on the service no
    // longer counts as busy.
    rt().step(0.1);
    EXPECT_EQ(am.maineReward_RC_Fetch, 40);
    EXPECT_TRUE(am.remoteValuesFetched);
    EXPECT_FALSE(service.busy());
}

TEST_F(AnalyticsManagerTest, EventsBeforeTheSlowDependencyCheckAreDropped) {
    analytics_settings s = immediate();
    // One step of 0.1 s leaves the check unfinished; six more bring the time to 0.7 s, past the
    // 0.5 s it takes.
    s.dependency_latency = 0.5;
    Analytics_Manager& am = make_manager(s);
    step();
    EXPECT_FALSE(am.analyticsInitialized);
    am.SelectContent("Session1");
    am.LevelStart("LevelStart_", 1);
    step(6);
    ASSERT_TRUE(am.analyticsInitialized);
    am.SelectContent("Main_Menu");
    am.LevelStart("LevelStart_", 7);
    // The event name is the given prefix followed by the level number, so the prefix decides what
    // is recorded, even in a method named after completion.
    am.LevelComplete("LevelFailed_", 7);
    // The two early events are missing altogether, so they were dropped and not queued until the
    // service was ready.
    EXPECT_EQ(event_names(data.path()),
              (std::vector<std::string>{"Main_Menu", "LevelStart_7", "LevelFailed_7"}));
    EXPECT_TRUE(logged("info: LevelStart_7"));
}

TEST_F(AnalyticsManagerTest, EventLinesCarryNameAndStoredTime) {
    Analytics_Manager& am = make_manager();
    step();
    am.SelectContent("GP_Get_Hint");
    auto lines = mindbend::testing::read_lines(data.path() / "analytics_events.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The ordered variant keeps the keys as written, so the first key can be checked; the plain
    // json type would sort them.
    auto j = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(j.size(), 2u);
    EXPECT_EQ(j.begin().key(), "name");
    EXPECT_EQ(j["name"], "GP_Get_Hint");
    auto t = mindbend::parse_stored_time(j["time"].get<std::string>());
    ASSERT_TRUE(t);
    // Compared as UTC, with no step since the event, so the stored time has to match the game
    // clock exactly.
    EXPECT_EQ(t->utc, rt().clock().now().utc);
}

TEST_F(AnalyticsManagerTest, UnavailableDependenciesMeanNoEventsAndSceneValues) {
    // The remote file is valid, so the unchanged scene values can be put down to the dependencies
    // alone.
    analytics_settings s = immediate(remote_file(R"({"base_value": 40})"));
    s.dependencies_available = false;
    Analytics_Manager& am = make_manager(s);
    step(3);
    EXPECT_FALSE(am.analyticsInitialized);
    EXPECT_TRUE(am.remote_settled());
    expect_scene_values(am);
    am.SelectContent("Main_Menu");
    // The event is dropped before any file is created; an empty log would fail this too.
    EXPECT_FALSE(fs::exists(data.path() / "analytics_events.jsonl"));
    EXPECT_TRUE(logged("error: Could not resolve all remote-config dependencies: UnavailableMissing"));
}

TEST_F(AnalyticsManagerTest, AnEventThatCannotBeWrittenIsReported) {
    Analytics_Manager& am = make_manager();
    step();
    fs::remove(data.path() / "analytics_events.jsonl");
    // Opening a folder for writing fails even for a user with full rights, where a read-only file
    // might still be written.
    fs::create_directory(data.path() / "analytics_events.jsonl");  // a folder where the file should be
    am.SelectContent("Pause");
    EXPECT_TRUE(logged("error: analytics event Pause not logged"));
}

TEST_F(AnalyticsManagerTest, ARuntimeEndingDuringAFetchDropsItsContinuation) {
    Analytics_Manager& am = make_manager(immediate(remote_file(R"({"base_value": 40})")));
    rt().step(0.1);  // the fetch worker is running now
    EXPECT_FALSE(am.remoteValuesFetched);
    stop_runtime();  // joins the worker; the manager is gone, so its continuation never runs
    // The manager reference is dangling once the runtime has stopped, so the static instance is
    // all that can still be checked; it must be cleared, or later code would reach a destroyed
    // object.
    EXPECT_FALSE(Analytics_Manager::Instance);
}

}  // namespace
