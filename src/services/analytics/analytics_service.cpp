/*
 * Keeps a list of delayed tasks, each with work for a worker thread and a continuation for the
 * main loop, and builds the dependency check and the remote fetch on it. A fetched file passes
 * through three stages: run_fetch stores it in fetched_ under the mutex, activate copies it to
 * active_, and the getters read active_ before falling back to defaults_. Fetched values therefore
 * have no effect until activate is called. Events skip the task list and are written to the file
 * at once.
 */
#include "src/services/analytics/analytics_service.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/core/save/stored_time.h"

namespace mindbend {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string_view dependency_status_name(dependency_status s) {
    switch (s) {
        case dependency_status::available:
            return "Available";
        case dependency_status::unavailable_missing:
            return "UnavailableMissing";
        case dependency_status::unavailable_permission:
            return "UnavailablePermission";
        case dependency_status::unavailable_other:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

analytics_service::analytics_service(engine::runtime& rt, analytics_settings settings)
    : rt_(rt), settings_(std::move(settings)) {}

// Destroying a joinable std::thread ends the process, and the workers use this object, so each is
// joined first. Tasks not yet started are dropped, and no continuation runs.
analytics_service::~analytics_service() {
    for (auto& t : tasks_)
        if (t->worker.joinable()) t->worker.join();
}

analytics_service& analytics_service::of(engine::runtime& rt) {
    if (auto* s = rt.find_system<analytics_service>()) return *s;
    return *rt.add_system(std::make_unique<analytics_service>(rt, analytics_settings{}));
}

analytics_service& analytics_service::install(engine::runtime& rt, analytics_settings settings) {
    if (auto* s = rt.find_system<analytics_service>()) {
        // Only the settings are replaced: registered defaults, activated values and queued tasks
        // remain. A fetch already queued goes on with the settings it copied when it was
        // requested.
        s->settings_ = std::move(settings);
        return *s;
    }
    return *rt.add_system(std::make_unique<analytics_service>(rt, std::move(settings)));
}

fs::path analytics_service::events_file() const {
    return rt_.data_folder() / "analytics_events.jsonl";
}

bool analytics_service::reachable() const {
    const engine::platform* p = engine::platform::of(rt_);
    // Without a platform object the network counts as present, so only the offline setting can
    // make this false.
    return !settings_.offline && (!p || p->reachable());
}

// ---- tasks ----

void analytics_service::queue(double latency, std::function<void()> work,
                              std::function<void()> continuation) {
    auto t = std::make_unique<task>();
    // A negative latency counts as zero. At real time 10.0, a latency of 0.4 makes the task due at
    // 10.4, and the first frame at or after that starts it.
    t->due = rt_.time().realtime + std::max(0.0, latency);
    t->work = std::move(work);
    t->continuation = std::move(continuation);
    // The task lives on the heap, so this reference, and the one the worker captures, stay valid
    // when the vector grows or the owning pointer is moved.
    task& ref = *t;
    tasks_.push_back(std::move(t));
    // Starts the work without waiting for the next frame_begin, but the continuation still waits
    // for a later frame.
    if (latency <= 0) start(ref);
}

void analytics_service::start(task& t) {
    t.started = true;
    t.started_frame = rt_.time().frame;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page built without threads does the work here; it still hands over in the next frame.
    t.work();
#else
    t.worker = std::thread([&t] { t.work(); });
#endif
}

void analytics_service::frame_begin(engine::runtime& rt) {
    const double now = rt.time().realtime;
    // The small margin lets a frame that lands on the due time start the task even if rounding in
    // the sum left it a hair short.
    for (auto& t : tasks_)
        if (!t->started && t->due <= now + 1e-9) start(*t);
    // A worker started in an earlier frame hands over now, waited for if it is still busy (a local read
    // is short), so a run takes the same frames every time. Continuations may queue new tasks: take the
    // finished ones out first, then run them.
    std::vector<std::unique_ptr<task>> finished;
    for (auto& t : tasks_) {
        // A task started in the loop above carries this frame's number and is passed over: started
        // in frame 10, it hands over in frame 11.
        if (t->started && t->started_frame < rt.time().frame) {
            if (t->worker.joinable()) t->worker.join();
            finished.push_back(std::move(t));
        }
    }
    // The moved-out entries are now null. They must go before anything walks the list again, since
    // the loops dereference every entry.
    std::erase_if(tasks_, [](const std::unique_ptr<task>& t) { return !t; });
    // Continuations run in the order their tasks were queued. Their tasks have already left the
    // list, so busy() called from one no longer counts it.
    for (auto& t : finished)
        if (t->continuation) t->continuation();
}

void analytics_service::wait_idle() {
    // Tasks still waiting out their latency are skipped. A joined thread is no longer joinable, so
    // frame_begin and the destructor will not join it again.
    for (auto& t : tasks_)
        if (t->started && t->worker.joinable()) t->worker.join();
}

bool analytics_service::busy() const {
    return !tasks_.empty();
}

// ---- dependencies and settings ----

dependency_status analytics_service::run_dependency_check() const {
    if (!settings_.dependencies_available) return dependency_status::unavailable_missing;
    // Append mode creates the file if it is missing and leaves existing events alone, so the probe
    // tests writing without losing data.
    std::ofstream probe(events_file(), std::ios::app);
    return probe ? dependency_status::available : dependency_status::unavailable_permission;
}

void analytics_service::check_and_fix_dependencies(std::function<void(dependency_status)> done) {
    // With no latency the answer is given before this call returns, so the caller must have its
    // state ready beforehand.
    if (settings_.dependency_latency <= 0) {
        done(run_dependency_check());
        return;
    }
    // Shared by the worker that writes it and the continuation that reads it. The thread is joined
    // between the two, so no lock is needed.
    auto result = std::make_shared<dependency_status>(dependency_status::unavailable_other);
    queue(
        settings_.dependency_latency, [this, result] { *result = run_dependency_check(); },
        [result, done = std::move(done)] { done(*result); });
}

void analytics_service::set_analytics_collection_enabled(bool enabled) {
    collection_enabled_ = enabled;
}

void analytics_service::set_user_property(std::string_view name, std::string_view value) {
    user_properties_.insert_or_assign(std::string(name), std::string(value));
}

std::string analytics_service::user_property(std::string_view name) const {
    auto it = user_properties_.find(name);
    return it == user_properties_.end() ? std::string() : it->second;
}

void analytics_service::set_session_timeout(double seconds) {
    session_timeout_ = seconds;
}

bool analytics_service::log_event(std::string_view name, std::string* error) {
    // An event dropped because collection is off is not a failure: the result is true and *error
    // is left alone.
    if (!collection_enabled_) return true;
    nlohmann::ordered_json line;
    line["name"] = std::string(name);
    line["time"] = format_stored_time(rt_.clock().now());
    std::ofstream out(events_file(), std::ios::app);
    if (out) out << line.dump() << '\n';
    // Flushing first brings a failed buffered write into the stream state, so the one test below
    // covers both a failed open and a failed write.
    out.flush();
    if (!out) {
        if (error) *error = "cannot append to " + events_file().string();
        return false;
    }
    return true;
}

// ---- remote configuration ----

void analytics_service::set_defaults(const std::map<std::string, std::int64_t>& defaults) {
    // Merges into what is registered: a repeated key takes the new number, and keys not named here
    // keep theirs.
    for (auto& [k, v] : defaults) defaults_.insert_or_assign(k, v);
}

void analytics_service::run_fetch(const fs::path& file, bool offline,
                                  std::optional<engine::local_time> throttled, engine::local_time now) {
    fetch_info info;
    // The result starts as a failure, so each branch below only has to say why; just the path with
    // a parsed JSON object turns it into a success.
    info.last_status = fetch_status::failure;
    info.reason = fetch_failure::other;
    json values = json::object();
    // Throttling is tested first and so hides being offline or having no file. A limit equal to
    // the current time no longer throttles.
    if (throttled && throttled->utc > now.utc) {
        info.reason = fetch_failure::throttled;
        info.throttled_end = *throttled;
        info.detail = "throttled";
    } else if (offline) {
        info.detail = "offline";
    } else if (file.empty()) {
        info.detail = "no remote configuration";
    } else {
        std::string err;
        auto text = engine::read_file(file, &err);
        if (!text) {
            info.detail = err;
        } else {
            std::string why;
            auto j = engine::parse_json_text(*text, &why);
            if (!j || !j->is_object()) {
                info.detail = file.string() + ": " + (j ? "expected a JSON object of remote values" : why);
            } else {
                values = std::move(*j);
                info.last_status = fetch_status::success;
                info.reason = fetch_failure::none;
            }
        }
    }
    std::lock_guard lock(mutex_);
    last_fetch_ = info;
    // A failed fetch leaves the previous values in place, so a later activate still gets the last
    // good set.
    if (info.last_status == fetch_status::success) fetched_ = std::move(values);
}

void analytics_service::fetch(double /*cache_expiry_seconds: every fetch reads the file*/,
                              std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        // Marked before queueing, so last_fetch() reports pending from the request until the
        // worker stores its result.
        last_fetch_.last_status = fetch_status::pending;
        last_fetch_.reason = fetch_failure::none;
    }
    // Settings, reachability and clock are copied now, on the calling thread, so the worker need
    // not read them. Throttling is thus judged at the time of the request: one made 0.2 s before
    // the limit, with a latency of 0.4, is still throttled.
    queue(
        settings_.fetch_latency,
        [this, file = settings_.remote_config_file, offline = !reachable(),
         throttled = settings_.throttled_until,
         now = rt_.clock().now()] { run_fetch(file, offline, throttled, now); },
        std::move(done));
}

fetch_info analytics_service::last_fetch() const {
    std::lock_guard lock(mutex_);
    return last_fetch_;
}

void analytics_service::activate() {
    std::lock_guard lock(mutex_);
    // A copy of the whole set, so activating again is harmless and a key absent from the newer
    // file falls back to its default. The lock is for fetched_, which a worker may be replacing.
    active_ = fetched_;
}

std::int64_t analytics_service::get_long(std::string_view key) const {
    std::string k(key);
    // The key is checked first because reading a missing key from a const json object is undefined
    // behaviour.
    if (active_.contains(k)) {
        const json& v = active_[k];
        if (v.is_number_integer()) return v.get<std::int64_t>();
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            // The whole text must be one number that fits: "25" gives 25, while "25 " and "2.5"
            // leave characters over and a 20-digit number overflows, so these get the warning and
            // the default.
            if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return n;
        }
        rt_.log().warn("remote value \"" + k + "\" is not a whole number (" + v.dump() +
                       "); using its default");
    }
    auto it = defaults_.find(key);
    return it == defaults_.end() ? 0 : it->second;
}

bool analytics_service::get_bool(std::string_view key) const {
    std::string k(key);
    if (active_.contains(k)) {
        const json& v = active_[k];
        // Only true, false and those exact lower-case words count. The number 1 or the text "True"
        // is logged and gives the default.
        if (v.is_boolean()) return v.get<bool>();
        if (v.is_string() && (v == "true" || v == "false")) return v == "true";
        rt_.log().warn("remote value \"" + k + "\" is not true or false (" + v.dump() +
                       "); using its default");
    }
    auto it = defaults_.find(key);
    // Defaults are stored as whole numbers, so any registered number but 0 reads as true.
    return it != defaults_.end() && it->second != 0;
}

}  // namespace mindbend
