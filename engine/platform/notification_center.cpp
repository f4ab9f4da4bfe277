/*
 * Keeps channels, permissions and notifications in memory and mirrors them to one JSON file. The
 * constructor loads the file and moves overdue notifications to the tray; after that frame_begin
 * delivers what is due and frame_end saves. Methods that change stored state call mark_changed,
 * and flush acts only on that flag, so many changes in one frame cost one write at most. Reading
 * and listing need no runtime, which lets listing_of share them with the live service.
 */
#include "engine/platform/notification_center.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"

namespace engine {

namespace {

using ojson = nlohmann::ordered_json;

// Indexed directly by the enum's value, so the order must follow notification_importance; normal
// is stored as "default".
constexpr std::array importance_names{"none", "min", "low", "default", "high"};
constexpr std::array visibility_names{"secret", "private", "public"};

// A name that is not in the list gives the fallback, so an importance of "urgent" in a file reads
// as 3, normal, and does not fail the load.
template <std::size_t N>
int index_of(const std::array<const char*, N>& names, const std::string& s, int fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (s == names[i]) return static_cast<int>(i);
    return fallback;
}

ojson channel_json(const notification_channel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", importance_names[static_cast<int>(c.importance)]},
            {"can_bypass_dnd", c.can_bypass_dnd},
            {"show_badge", c.show_badge},
            {"lights", c.lights},
            {"vibration", c.vibration},
            {"vibration_pattern", c.vibration_pattern},
            {"visibility", visibility_names[static_cast<int>(c.visibility)]},
            {"group", c.group}};
}

// A missing key takes the default given here. A key with a value of the wrong type makes value()
// throw, which read_store reports as a damaged file.
notification_channel channel_from(const nlohmann::json& j) {
    notification_channel c;
    c.id = j.value("id", "");
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    c.importance =
        static_cast<notification_importance>(index_of(importance_names, j.value("importance", "default"), 3));
    c.can_bypass_dnd = j.value("can_bypass_dnd", false);
    c.show_badge = j.value("show_badge", true);
    c.lights = j.value("lights", false);
    c.vibration = j.value("vibration", false);
    c.vibration_pattern = j.value("vibration_pattern", std::vector<long>{});
    c.visibility =
        static_cast<lock_screen_visibility>(index_of(visibility_names, j.value("visibility", "private"), 1));
    c.group = j.value("group", "");
    return c;
}

ojson entry_json(const notification_entry& e) {
    const notification_content& c = e.content;
    ojson j = {{"id", e.id},
               {"channel", e.channel},
               {"fire_time", format_iso8601(c.fire_time)},
               {"title", c.title},
               {"text", c.text},
               {"small_icon", c.small_icon},
               {"large_icon", c.large_icon},
               {"auto_cancel", c.auto_cancel},
               {"big_picture", c.big_picture},
               {"big_picture_large_icon", c.big_picture_large_icon},
               {"content_title", c.content_title},
               {"summary_text", c.summary_text},
               {"content_description", c.content_description},
               {"show_when_collapsed", c.show_when_collapsed}};
    // Written only when set; entry_from reads a missing key as not set, so the empty state
    // survives a save and a load.
    if (c.repeat_seconds) j["repeat_seconds"] = *c.repeat_seconds;
    if (c.accent)
        j["accent"] = {json_float(c.accent->r), json_float(c.accent->g), json_float(c.accent->b),
                       json_float(c.accent->a)};
    return j;
}

// Only the id and the fire time are required, because an entry is stored under the one and
// delivered by the other. Other missing keys take defaults.
std::optional<notification_entry> entry_from(const nlohmann::json& j) {
    auto fire = parse_iso8601(j.value("fire_time", ""));
    if (!fire || !j.contains("id") || !j["id"].is_number_integer()) return std::nullopt;
    notification_entry e;
    e.id = j["id"].get<int>();
    e.channel = j.value("channel", "");
    notification_content& c = e.content;
    c.fire_time = *fire;
    c.title = j.value("title", "");
    c.text = j.value("text", "");
    c.small_icon = j.value("small_icon", "");
    c.large_icon = j.value("large_icon", "");
    c.auto_cancel = j.value("auto_cancel", false);
    c.big_picture = j.value("big_picture", "");
    c.big_picture_large_icon = j.value("big_picture_large_icon", "");
    c.content_title = j.value("content_title", "");
    c.summary_text = j.value("summary_text", "");
    c.content_description = j.value("content_description", "");
    c.show_when_collapsed = j.value("show_when_collapsed", false);
    // Zero or less is read as no repeat, since deliver_due divides by this interval.
    if (j.contains("repeat_seconds") && j["repeat_seconds"].is_number() &&
        j["repeat_seconds"].get<double>() > 0)
        c.repeat_seconds = j["repeat_seconds"].get<double>();
    // An accent that is not an array of four is ignored, but a string among the four throws and
    // fails the whole read.
    if (j.contains("accent") && j["accent"].is_array() && j["accent"].size() == 4) {
        auto& a = j["accent"];
        c.accent = color{a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
    }
    return e;
}

std::string repeat_text(const std::optional<double>& seconds) {
    if (!seconds) return "once";
    // Whole days are shown as days, the rest as seconds with the fraction cut off: 172800 gives
    // "every 2 days", 5400 "every 5400 s" and 90.5 "every 90 s".
    const double days = *seconds / 86400;
    if (days == std::floor(days)) return "every " + std::to_string(static_cast<long long>(days)) + " days";
    return "every " + std::to_string(static_cast<long long>(*seconds)) + " s";
}

// The text without pictographs (emoji and their joiners), which the toast's text font cannot draw.
std::string without_pictographs(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length of the UTF-8 sequence. A stray
        // continuation byte counts as length 1, so the loop moves forward on malformed text too.
        const std::size_t len = c < 0x80           ? 1
                                : (c >> 5) == 0x6  ? 2
                                : (c >> 4) == 0xE  ? 3
                                : (c >> 3) == 0x1E ? 4
                                                   : 1;
        // The first byte gives its low bits and each further byte six more: F0 9F 94 94 builds up
        // as 0, 1F, 7D4, 1F514, a bell, which the test below drops.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // The range from 2190 to 2BFF also holds arrows and mathematical signs, so those go too.
        // FE0F and 200D are the invisible variation selector and joiner that a removed emoji would
        // leave behind.
        const bool pictograph = cp >= 0x1F000 || (cp >= 0x2190 && cp <= 0x2BFF) || cp == 0xFE0F ||
                                cp == 0x200D || (cp >= 0x1F1E6 && cp <= 0x1F1FF);
        // A space at the start or after another space is dropped as well, so an emoji taken out
        // between two words leaves a single space.
        if (!pictograph && !(cp == ' ' && (out.empty() || out.back() == ' '))) out.append(s.substr(i, len));
        i += len;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string entry_line(const notification_entry& e) {
    return std::to_string(e.id) + " [" + e.channel + "] " + format_iso8601(e.content.fire_time) + " " +
           repeat_text(e.content.repeat_seconds) + " \"" + e.content.title + "\" \"" + e.content.text + "\"";
}

std::string listing_text(const std::map<std::string, notification_channel, std::less<>>& channels,
                         const std::map<int, notification_entry>& scheduled,
                         const std::map<int, notification_entry>& displayed) {
    std::string out = "channels:\n";
    for (auto& [id, c] : channels)
        out += "  " + id + " \"" + c.name + "\" \"" + c.description + "\" importance " +
               importance_names[static_cast<int>(c.importance)] + "\n";
    std::vector<const notification_entry*> pending;
    for (auto& [id, e] : scheduled) pending.push_back(&e);
    // The pointers arrive in id order from the map, and the stable sort keeps that order among
    // equal fire times.
    std::stable_sort(pending.begin(), pending.end(),
                     [](auto* a, auto* b) { return a->content.fire_time.utc < b->content.fire_time.utc; });
    out += "scheduled:\n";
    for (auto* e : pending) out += "  " + entry_line(*e) + "\n";
    out += "delivered:\n";
    for (auto& [id, e] : displayed) out += "  " + entry_line(e) + "\n";
    return out;
}

// Holds what was read until the whole file has proved readable, so a read that fails halfway
// leaves the service's own members untouched.
struct store {
    std::map<std::string, bool, std::less<>> permissions;
    std::map<std::string, int, std::less<>> requests;
    std::map<std::string, notification_channel, std::less<>> channels;
    std::map<int, notification_entry> scheduled, displayed;
};

// Reads a store file and its text; nullopt with the reason for a damaged one. A missing file is an empty
// store.
std::optional<store> read_store(const std::filesystem::path& file, std::string* error,
                                std::string& text_read) {
    store s;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return s;
    auto text = read_file(file, error);
    if (!text) return std::nullopt;
    // Set before parsing, so the caller has the text even when the parse fails; load clears it in
    // that case.
    text_read = *text;
    auto j = parse_json_text(*text, error);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        if (error) *error = "expected a JSON object";
        return std::nullopt;
    }
    try {
        // Each part is kept in a local: a loop over a temporary's items() would outlive it.
        const nlohmann::json permissions = j->value("permissions", nlohmann::json::object());
        for (auto& [name, granted] : permissions.items()) s.permissions[name] = granted.get<bool>();
        const nlohmann::json requests = j->value("permission_requests", nlohmann::json::object());
        for (auto& [name, n] : requests.items()) s.requests[name] = n.get<int>();
        const nlohmann::json channels = j->value("channels", nlohmann::json::array());
        for (auto& c : channels) {
            notification_channel ch = channel_from(c);
            // Of two channels with the same id, the later one in the file wins; the notification
            // lists below work the same way.
            s.channels[ch.id] = ch;
        }
        // The tray is "delivered" in the file and displayed in memory. Both lists share one entry
        // format, so the part name is the JSON key and also picks the map.
        for (const char* part : {"scheduled", "delivered"}) {
            const nlohmann::json list = j->value(part, nlohmann::json::array());
            for (auto& n : list) {
                auto e = entry_from(n);
                if (!e) {
                    if (error) *error = std::string("a ") + part + " notification without an id or a time";
                    return std::nullopt;
                }
                (std::string_view(part) == "scheduled" ? s.scheduled : s.displayed)[e->id] = *e;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return s;
}

}  // namespace

std::string_view notification_status_name(notification_status s) {
    switch (s) {
        case notification_status::unavailable:
            return "Unavailable";
        case notification_status::unknown:
            return "Unknown";
        case notification_status::scheduled:
            return "Scheduled";
        case notification_status::delivered:
            return "Delivered";
    }
    return "Unknown";
}

notification_center::notification_center(runtime& rt, std::filesystem::path data_folder)
    : rt_(rt), file_(std::move(data_folder) / file_name) {
    load();
    // Must follow load, which fills the schedule. Delivering here, before the first frame, keeps
    // overdue notifications from showing as toasts in frame_begin.
    deliver_due(true);
}

// Saves changes made since the last frame_end. The runtime must still be alive, because flush logs
// a failed write through it.
notification_center::~notification_center() {
    flush();
}

notification_center& notification_center::of(runtime& rt) {
    if (auto* c = rt.find_system<notification_center>()) return *c;
    // The runtime takes ownership. The first call has side effects: the constructor reads the file
    // and may deliver overdue notifications.
    return *rt.add_system(std::make_unique<notification_center>(rt, rt.data_folder()));
}

void notification_center::load() {
    std::string error;
    auto s = read_store(file_, &error, stored_text_);
    if (!s) {
        // read_store may have left the damaged text here. Were it kept, flush could compare
        // against a file it has just moved away.
        stored_text_.clear();
        rt_.log().error("notifications: " + file_.string() + " not read (" + error +
                        "); starting empty, the damaged file is kept aside");
        // The file stays in place for now; the first flush with a change pending renames it.
        keep_damaged_ = true;
        return;
    }
    permissions_ = std::move(s->permissions);
    requests_ = std::move(s->requests);
    channels_ = std::move(s->channels);
    scheduled_ = std::move(s->scheduled);
    displayed_ = std::move(s->displayed);
}

void notification_center::mark_changed() {
    dirty_ = true;
}

void notification_center::flush() {
    if (!dirty_) return;
    // Cleared before the write, so a failed write is logged once and tried again after the next
    // change, not every frame.
    dirty_ = false;
    std::error_code ec;
    if (keep_damaged_) {
        // Has to come before the write below, which would replace the damaged file under the same
        // name.
        std::filesystem::rename(file_, file_.string() + ".corrupt", ec);
        keep_damaged_ = false;
    }
    ojson j = ojson::object();
    j["permissions"] = ojson::object();
    for (auto& [n, g] : permissions_) j["permissions"][n] = g;
    j["permission_requests"] = ojson::object();
    for (auto& [n, c] : requests_) j["permission_requests"][n] = c;
    j["channels"] = ojson::array();
    for (auto& [id, c] : channels_) j["channels"].push_back(channel_json(c));
    j["scheduled"] = ojson::array();
    for (auto& [id, e] : scheduled_) j["scheduled"].push_back(entry_json(e));
    j["delivered"] = ojson::array();
    for (auto& [id, e] : displayed_) j["delivered"].push_back(entry_json(e));
    // The maps run in key order and ordered_json keeps insertion order, so equal state gives equal
    // text. The comparison below relies on this.
    std::string text = j.dump(2);
    // Changes that undo each other (a reminder cancelled and scheduled again for the same time) leave
    // the file as it is.
    if (text == stored_text_) return;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    // stored_text_ changes only on success, so after a failure the next flush still compares with
    // the last text known to be in the file.
    if (write_file_atomic(file_, text, &error))
        stored_text_ = std::move(text);
    else
        rt_.log().error("notifications: " + file_.string() + " not written: " + error);
}

// Queued callbacks run in call order from frame_begin. An empty done is accepted and simply
// dropped.
void notification_center::initialize(std::function<void()> done) {
    if (initialized_) {
        if (done) done();
        return;
    }
    if (done) waiting_.push_back(std::move(done));
}

// False for a refused permission and also for one that was never requested; permission_requests
// tells the two apart.
bool notification_center::permission_granted(std::string_view permission) const {
    auto it = permissions_.find(permission);
    return it != permissions_.end() && it->second;
}

// The answer is recorded at once and replaces the earlier one: after set_grant_on_request(false),
// a new request turns a granted permission into a refused one.
void notification_center::request_permission(std::string_view permission) {
    ++requests_[std::string(permission)];
    permissions_[std::string(permission)] = grant_on_request_;
    rt_.log().info("permission " + std::string(permission) + (grant_on_request_ ? " granted" : " refused"));
    mark_changed();
}

int notification_center::permission_requests(std::string_view permission) const {
    auto it = requests_.find(permission);
    return it == requests_.end() ? 0 : it->second;
}

void notification_center::register_channel(const notification_channel& channel) {
    channels_[channel.id] = channel;
    mark_changed();
}

// The pointer leads into channels_, whose nodes do not move when others are added. Registering the
// same id again changes the channel it points to.
const notification_channel* notification_center::channel(std::string_view id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

bool notification_center::send(const notification_content& content, int id, std::string_view channel_id) {
    if (!channel(channel_id)) {
        rt_.log().error("notifications: " + std::to_string(id) + " not scheduled: no channel \"" +
                        std::string(channel_id) + "\"");
        return false;
    }
    // The id now stands for the new content, so its old delivery leaves the tray. A fire time
    // already past is accepted and comes due at the next frame_begin.
    displayed_.erase(id);
    scheduled_[id] = notification_entry{id, std::string(channel_id), content};
    mark_changed();
    return true;
}

bool notification_center::update_scheduled(const notification_content& content, int id,
                                           std::string_view channel_id) {
    return send(content, id, channel_id);
}

void notification_center::cancel(int id) {
    // The sum makes both erases run. A repeating notification can be in both maps at once, and a
    // short-circuit "or" would leave it in the tray.
    if (scheduled_.erase(id) + displayed_.erase(id) > 0) mark_changed();
}

void notification_center::cancel_all_displayed() {
    if (displayed_.empty()) return;
    displayed_.clear();
    mark_changed();
}

// The schedule is asked first, so a repeating notification that was delivered and waits for its
// next time answers scheduled.
notification_status notification_center::status(int id) const {
    if (scheduled_.count(id)) return notification_status::scheduled;
    if (displayed_.count(id)) return notification_status::delivered;
    return notification_status::unknown;
}

std::string notification_center::listing() const {
    return listing_text(channels_, scheduled_, displayed_);
}

// Delivers and writes nothing, so overdue notifications are still listed as scheduled. A folder
// without the file gives the three headings with nothing under them.
std::optional<std::string> notification_center::listing_of(const std::filesystem::path& data_folder,
                                                           std::string* error) {
    std::string text;
    auto s = read_store(data_folder / file_name, error, text);
    if (!s) return std::nullopt;
    return listing_text(s->channels, s->scheduled, s->displayed);
}

// Works in two passes. The first moves due entries to the tray, reschedules or erases them and
// collects copies; the second logs, toasts and emits from the copies. Handlers of received_ may
// call send or cancel, which change scheduled_ and could break the iterator if they ran during the
// first pass.
void notification_center::deliver_due(bool quietly) {
    const auto now = rt_.clock().now().utc;
    std::vector<notification_entry> delivered;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        notification_entry& e = it->second;
        if (e.content.fire_time.utc > now) {
            ++it;
            continue;
        }
        delivered.push_back(e);
        // Replaces an earlier delivery of the same id, so a repeating notification takes one place
        // in the tray, with its latest due time.
        displayed_[e.id] = e;
        if (e.content.repeat_seconds) {
            const auto step = std::chrono::microseconds(std::llround(*e.content.repeat_seconds * 1e6));
            // Skips all missed times in one step: due at 100 s, every 60 s, now 250 s gives 150 /
            // 60 = 2, plus 1 is 3, so the next time is 280 s. The + 1 puts the result past now
            // even when the entry is due exactly now. However many times were missed, there is one
            // delivery.
            const auto behind = (now - e.content.fire_time.utc) / step + 1;
            e.content.fire_time.utc += step * behind;
            ++it;
        } else {
            it = scheduled_.erase(it);
        }
    }
    if (delivered.empty()) return;
    // Marked before the handlers run, so one that calls flush already saves these deliveries.
    mark_changed();
    for (auto& e : delivered) {
        rt_.log().info("notification " + std::to_string(e.id) +
                       (quietly ? " delivered while away: \"" : " delivered: \"") + e.content.title + "\"");
        // A quiet delivery ends with the log line: it happens inside the constructor, when nothing
        // can be connected to received_ yet.
        if (quietly) continue;
        if (platform* p = platform::of(rt_))
            p->toast(without_pictographs(e.content.title + " " + e.content.text), 3.0);
        received_.emit(e);
    }
}

void notification_center::frame_end(runtime&) {
    flush();
}

void notification_center::frame_begin(runtime&) {
    if (!initialized_) {
        // Set before the callbacks run, so a nested initialize runs its done at once. The list is
        // moved out first, as the loop must not walk a vector that callbacks can reach.
        initialized_ = true;
        auto callbacks = std::move(waiting_);
        waiting_.clear();
        for (auto& fn : callbacks) fn();
    }
    // Comes after the callbacks, so a handler they connect to received() also hears of
    // notifications due in this frame.
    deliver_due(false);
}

}  // namespace engine
