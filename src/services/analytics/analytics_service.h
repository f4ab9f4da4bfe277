// The analytics and remote-configuration service, as a local stand-in: events are appended to
// "analytics_events.jsonl" in the data folder (one JSON object per line with "name" and "time"); remote
// values come from a JSON file (keys to whole numbers or booleans) read on a worker thread after a latency
// counted in the runtime's real time. Asynchronous operations take a continuation; it runs on the main
// loop at the start of the frame after the one its worker started in (that frame waits for a worker still
// busy, so a run takes the same frames every time); a task whose result is there at once runs it at once.
// Callers never share state with the worker.
//
// One service per runtime, kept as an engine system: install it with settings at start-up, or let the
// first of(rt) add one with the defaults (no remote file, so every fetch fails).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {
class runtime;
}

namespace mindbend {

enum class dependency_status { available, unavailable_missing, unavailable_permission, unavailable_other };
std::string_view dependency_status_name(dependency_status s);

enum class fetch_status { none, success, failure, pending };
enum class fetch_failure { none, throttled, other };

struct fetch_info {
    fetch_status last_status = fetch_status::none;
    fetch_failure reason = fetch_failure::none;
    std::string detail;                  // why the last fetch failed
    engine::local_time throttled_end{};  // with fetch_failure::throttled
};

struct analytics_settings {
    std::filesystem::path remote_config_file;           // empty: no remote configuration, fetches fail
    bool offline = false;                               // fetches fail as without a network
    double dependency_latency = 0;                      // seconds until the dependency check answers
    double fetch_latency = 0.4;                         // seconds before a fetch reads the remote file
    bool dependencies_available = true;                 // false: the check reports a missing dependency
    std::optional<engine::local_time> throttled_until;  // fetches before this time are throttled
};

class analytics_service : public engine::system {
public:
    analytics_service(engine::runtime& rt, analytics_settings settings);
    ~analytics_service() override;
    analytics_service(const analytics_service&) = delete;
    analytics_service& operator=(const analytics_service&) = delete;

    // The runtime's service, added with default settings when none was installed.
    static analytics_service& of(engine::runtime& rt);
    // Adds the service with these settings (or gives the installed one these settings).
    static analytics_service& install(engine::runtime& rt, analytics_settings settings);

    const analytics_settings& settings() const { return settings_; }
    analytics_settings& settings() { return settings_; }
    std::filesystem::path events_file() const;
    // The device can reach the network: not offline by setting, and the platform says reachable.
    bool reachable() const;

    // Operations of the service.
    void check_and_fix_dependencies(std::function<void(dependency_status)> done);
    void set_analytics_collection_enabled(bool enabled);
    void set_user_property(std::string_view name, std::string_view value);
    void set_session_timeout(double seconds);
    // Appends one event line; false with the reason when the events file cannot be written.
    bool log_event(std::string_view name, std::string* error = nullptr);
    void set_defaults(const std::map<std::string, std::int64_t>& defaults);
    void fetch(double cache_expiry_seconds, std::function<void()> done);
    fetch_info last_fetch() const;
    void activate();
    // The activated value of a key, else its registered default, else 0 / false. A value of the wrong
    // kind counts as absent (and is logged).
    std::int64_t get_long(std::string_view key) const;
    bool get_bool(std::string_view key) const;

    bool collection_enabled() const { return collection_enabled_; }
    std::string user_property(std::string_view name) const;
    double session_timeout() const { return session_timeout_; }

    // Waits for the workers already started; their continuations still run in the next frame.
    void wait_idle();
    // A task is queued, running or waiting to hand over its continuation.
    bool busy() const;

    void frame_begin(engine::runtime& rt) override;

private:
    struct task {
        double due = 0;
        bool started = false;
        long started_frame = 0;  // handed over no earlier than the next frame
        std::thread worker;
        std::function<void()> work;          // on the worker
        std::function<void()> continuation;  // on the main loop
    };

    void queue(double latency, std::function<void()> work, std::function<void()> continuation);
    void start(task& t);
    dependency_status run_dependency_check() const;
    void run_fetch(const std::filesystem::path& file, bool offline,
                   std::optional<engine::local_time> throttled, engine::local_time now);

    engine::runtime& rt_;
    analytics_settings settings_;
    std::vector<std::unique_ptr<task>> tasks_;
    bool collection_enabled_ = true;
    double session_timeout_ = 1800;
    std::map<std::string, std::string, std::less<>> user_properties_;
    std::map<std::string, std::int64_t, std::less<>> defaults_;
    nlohmann::json active_ = nlohmann::json::object();

    mutable std::mutex mutex_;  // guards the two below, written by the fetch worker
    fetch_info last_fetch_;
    nlohmann::json fetched_ = nlohmann::json::object();
};

}  // namespace mindbend
