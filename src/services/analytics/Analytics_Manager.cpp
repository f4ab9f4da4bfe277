/*
 * Runs the game's analytics start-up and sends its named events. The first instance to wake claims
 * Instance; its start checks the service's dependencies, sets up collection, registers the
 * defaults and queues a fetch. When the fetch ends, CheckStatusOfFetching activates the values and
 * copies them, range-checked, into the _RC_Fetch fields, which keep their initial numbers on any
 * other outcome. Events share log_named_event, which depends on the flag those set-up steps raise.
 */
#include "src/services/analytics/Analytics_Manager.h"

#include <cstdint>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/core/save/stored_time.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/analytics/analytics_service.h"

engine::handle<Analytics_Manager> Analytics_Manager::Instance;

namespace {
// Build configuration: the sign-up method reported as the standard user property.
constexpr const char* sign_up_method_property = "sign_up_method";
constexpr const char* sign_up_method = "guest";
constexpr double session_timeout_seconds = 30 * 60;
}  // namespace

mindbend::analytics_service& Analytics_Manager::service() const {
    return mindbend::analytics_service::of(rt());
}

// The first instance to wake keeps the role and survives scene changes. A later one marks itself
// and asks for its own game object to be destroyed, leaving Instance untouched.
void Analytics_Manager::awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        rt().destroy(&game_object());
        return;
    }
    Instance = this;
    rt().dont_destroy_on_load(&game_object());
}

void Analytics_Manager::start() {
    // A duplicate must not run the dependency check and fetch a second time, so the flag set in
    // awake stops it here.
    if (duplicate_) return;
    RemoteConfigInitialization();
    if (auto* p = engine::platform::of(rt())) p->set_sleep_timeout(engine::platform::never_sleep);
}

// ---- events ----

void Analytics_Manager::log_named_event(const std::string& name) {
    // An event that comes before set-up has finished is dropped, not kept for later.
    if (!analyticsInitialized) return;
    rt().log().info(name);
    std::string error;
    if (!service().log_event(name, &error))
        rt().log().error("analytics event " + name + " not logged: " + error);
}

void Analytics_Manager::SelectContent(std::string Name) {
    log_named_event(Name);
}

// The number is joined straight to the name, so "Level_" and 3 log "Level_3". LevelComplete builds
// its name the same way, so only the caller's levelName tells a start from a completion.
void Analytics_Manager::LevelStart(std::string levelName, int Num) {
    log_named_event(levelName + std::to_string(Num));
}

void Analytics_Manager::LevelComplete(std::string levelName, int Num) {
    log_named_event(levelName + std::to_string(Num));
}

// ---- set-up ----

void Analytics_Manager::setup_analytics(mindbend::analytics_service& s) {
    // Both set-up paths call this. Each step overwrites a fixed value, so running it twice leaves
    // the same state as running it once.
    s.set_analytics_collection_enabled(true);
    s.set_user_property(sign_up_method_property, sign_up_method);
    s.set_session_timeout(session_timeout_seconds);
}

void Analytics_Manager::AnalyticsInitialize() {
    const bool online = service().reachable();
    // The ads manager, if there is one, is told the result before the offline return, so it learns
    // of a missing network as well as a present one.
    if (auto* ads = Ads_Manager::instance.get()) ads->internet = online;
    if (!online) return;
    service().check_and_fix_dependencies(engine::guarded(this, [this](mindbend::dependency_status status) {
        if (status != mindbend::dependency_status::available) {
            rt().log().error("Could not resolve all analytics dependencies: " +
                             std::string(mindbend::dependency_status_name(status)));
            return;
        }
        // Collection and the user property are set before the flag goes up, so no event passes
        // log_named_event ahead of them.
        setup_analytics(service());
        analyticsInitialized = true;
    }));
}

std::map<std::string, std::int64_t> Analytics_Manager::AddDefaults() const {
    // These keys must match, letter for letter, the ones CheckStatusOfFetching reads: get_long
    // looks up a missing remote value here by the same key, and an unmatched key would yield 0.
    // Levels_Priority has no entry, so its default is false.
    return {{"base_value", maineReward_RC_Defult},
            {"Level_Complete", Interstitial_Ad_onlvlComplete_RC_Defult},
            {"Level_Fail", Interstitial_Ad_onlvlFailed_RC_Defult},
            {"Level_Pause", Interstitial_Ad_onPause_RC_Defult},
            {"Ist_session", static_Interstitial_Ad_onSession_RC_Defult}};
}

void Analytics_Manager::RemoteConfigInitialization() {
    rt().log().info("Remote Function Called");
    service().check_and_fix_dependencies(engine::guarded(this, [this](mindbend::dependency_status status) {
        rt().log().info("Remote-Config initialization started");
        if (status != mindbend::dependency_status::available) {
            if (showLogs)
                rt().log().error("Could not resolve all remote-config dependencies: " +
                                 std::string(mindbend::dependency_status_name(status)));
            // No fetch will follow, so start-up is marked settled here; otherwise code that polls
            // remote_settled() would wait forever. Events stay off too.
            analyticsInitialized = false;
            remote_settled_ = true;
            return;
        }
        mindbend::analytics_service& s = service();
        setup_analytics(s);
        // The defaults are copied from the _Defult fields at this moment. They go in before the
        // fetch so that they are in place when its continuation reads the values.
        s.set_defaults(AddDefaults());
        if (showLogs) rt().log().info("Remote-Config Ready!");
        // This only queues the fetch and returns before CheckStatusOfFetching runs, so events are
        // enabled below without waiting for the remote values.
        FetchRemoteConfigDataAsync();
        if (showLogs) rt().log().info("Remote-Config initialized successfully");
        analyticsInitialized = true;
    }));
}

void Analytics_Manager::FetchRemoteConfigDataAsync() {
    if (showLogs) rt().log().info("Fetching Remote-Config Data...");
    service().fetch(0, engine::guarded(this, [this] { CheckStatusOfFetching(); }));
}

void Analytics_Manager::CheckStatusOfFetching() {
    mindbend::analytics_service& s = service();
    mindbend::fetch_info info = s.last_fetch();
    switch (info.last_status) {
        // Pending here means another fetch was requested before this continuation ran. Start-up is
        // left unsettled, because that fetch's own continuation will come back here.
        case mindbend::fetch_status::pending:
            if (showLogs) rt().log().info("Latest Fetch Call Still Pending...");
            return;
        case mindbend::fetch_status::none:
        case mindbend::fetch_status::failure:
            // Set before the showLogs test, so that turning logs off cannot change whether
            // start-up settles. remoteValuesFetched is not touched, which is how a reader tells
            // this outcome from a success.
            remote_settled_ = true;
            if (!showLogs) return;
            if (info.reason == mindbend::fetch_failure::throttled) {
                rt().log().info("Fetch Throttled Until " + mindbend::format_default_time(info.throttled_end));
            } else {
                rt().log().info("Fetch Failed For Unknown Reason...");
            }
            return;
        case mindbend::fetch_status::success:
            break;
    }
    // Must come before the reads below: get_long and get_bool look at the activated values, not at
    // the fetched ones.
    s.activate();
    // Remote numbers are checked against what the game can use: a reward base that is negative (levels
    // would cost coins) or absurd, or an ad rule outside an int, keeps the registered default.
    auto remote = [&](const char* key, std::int64_t lo, std::int64_t hi, int fallback) {
        const std::int64_t v = s.get_long(key);
        // The comparison is made in 64 bits before narrowing. A Level_Fail of 3000000000 is above
        // int_max (2147483647), so it gives the default 2 instead of a mangled int; a base_value
        // of 100000 is kept, while 100001 or -1 gives 15.
        if (v >= lo && v <= hi) return static_cast<int>(v);
        rt().log().warn(std::string("remote value \"") + key + "\" is out of range (" + std::to_string(v) +
                        ", expected " + std::to_string(lo) + ".." + std::to_string(hi) +
                        "); using its default");
        return fallback;
    };
    constexpr std::int64_t int_max = std::numeric_limits<int>::max(),
                           int_min = std::numeric_limits<int>::min();
    maineReward_RC_Fetch = remote("base_value", 0, max_remote_base_value, maineReward_RC_Defult);
    Interstitial_Ad_onlvlComplete_RC_Fetch =
        remote("Level_Complete", int_min, int_max, Interstitial_Ad_onlvlComplete_RC_Defult);
    Interstitial_Ad_onlvlFailed_RC_Fetch =
        remote("Level_Fail", int_min, int_max, Interstitial_Ad_onlvlFailed_RC_Defult);
    Interstitial_Ad_onPause_RC_Fetch =
        remote("Level_Pause", int_min, int_max, Interstitial_Ad_onPause_RC_Defult);
    static_Interstitial_Ad_onSession_RC_Fetch =
        remote("Ist_session", int_min, int_max, static_Interstitial_Ad_onSession_RC_Defult);
    Levels_Priority = s.get_bool("Levels_Priority");
    rt().log().info("Interstitial_Ad_onlvlComplete_RC_Fetch : " +
                    std::to_string(Interstitial_Ad_onlvlComplete_RC_Fetch));
    rt().log().info("Interstitial_Ad_onlvlFailed_RC_Fetch : " +
                    std::to_string(Interstitial_Ad_onlvlFailed_RC_Fetch));
    rt().log().info("Interstitial_Ad_onPause_RC_Fetch : " + std::to_string(Interstitial_Ad_onPause_RC_Fetch));
    rt().log().info(std::string("Levels priority : ") + (Levels_Priority ? "True" : "False"));
    remoteValuesFetched = true;
    remote_settled_ = true;
    if (showLogs) rt().log().info("Fetched Successfully...");
}
