// Local notifications, as the phone's notification service would keep them: channels, notifications
// scheduled by explicit id for a wall-clock time (once or repeating), their status, cancellation, the
// tray of delivered notifications, a received event, and runtime permissions by name.
//
// Everything is kept in one JSON file in the data folder ("notifications.json"), written whole (crash-safe)
// at the end of any frame that changed something (and when the service goes), so schedules survive a
// restart. While the game runs, a notification whose time has
// come is delivered at the start of a frame: it goes to the tray, shows as a toast (when the platform is
// there) and raises received(). One whose time came while the game was not running is put in the tray
// quietly when the store is read. A repeating notification moves on to its next time after each delivery
// and stays scheduled.
//
// The service starts asynchronously: initialize() answers at the start of the next frame.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {

class runtime;

enum class notification_importance { none, min, low, normal, high };
enum class lock_screen_visibility { secret, private_, public_ };
// What a status query answers for an id.
enum class notification_status { unavailable = -1, unknown = 0, scheduled = 1, delivered = 2 };
std::string_view notification_status_name(notification_status s);

struct notification_channel {
    std::string id, name, description;
    notification_importance importance = notification_importance::normal;
    bool can_bypass_dnd = false;
    bool show_badge = true;
    bool lights = false;
    bool vibration = false;
    std::vector<long> vibration_pattern;  // milliseconds: wait, vibrate, pause, vibrate, ...
    lock_screen_visibility visibility = lock_screen_visibility::private_;
    std::string group;
};

struct notification_content {
    std::string title, text;
    std::string small_icon, large_icon;
    bool auto_cancel = false;
    std::optional<color> accent;
    // Big-picture style (empty picture: plain style).
    std::string big_picture, big_picture_large_icon, content_title, summary_text;
    std::string content_description;
    bool show_when_collapsed = false;
    local_time fire_time{};
    std::optional<double> repeat_seconds;  // repeat interval; none: once
};

struct notification_entry {
    int id = 0;
    std::string channel;
    notification_content content;
};

class notification_center : public system {
public:
    static constexpr const char* file_name = "notifications.json";

    // Reads the store in data_folder (a damaged file is reported, kept aside and the store starts empty).
    notification_center(runtime& rt, std::filesystem::path data_folder);
    ~notification_center() override;
    notification_center(const notification_center&) = delete;
    notification_center& operator=(const notification_center&) = delete;

    // The runtime's service, added over its data folder when none was installed.
    static notification_center& of(runtime& rt);

    // Asynchronous start: `done` runs at the start of the next frame (at once when already started).
    void initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }

    // Permissions by name. The stand-in grants a requested permission (as a player who taps "allow")
    // unless told to refuse; each request is counted.
    bool permission_granted(std::string_view permission) const;
    void request_permission(std::string_view permission);
    int permission_requests(std::string_view permission) const;
    void set_grant_on_request(bool grant) { grant_on_request_ = grant; }

    void register_channel(const notification_channel& channel);
    const notification_channel* channel(std::string_view id) const;

    // Schedules content under id on a channel, replacing whatever that id held. False (and logged) for a
    // channel that was never registered.
    bool send(const notification_content& content, int id, std::string_view channel);
    // Replaces the pending notification of id; one that is not pending is scheduled anew.
    bool update_scheduled(const notification_content& content, int id, std::string_view channel);
    // Removes id from the schedule and from the tray.
    void cancel(int id);
    // Empties the tray (pending notifications stay).
    void cancel_all_displayed();
    notification_status status(int id) const;

    const std::map<int, notification_entry>& scheduled() const { return scheduled_; }
    const std::map<int, notification_entry>& displayed() const { return displayed_; }
    const std::map<std::string, notification_channel, std::less<>>& channels() const { return channels_; }

    // Raised for every notification delivered while the game runs.
    signal<const notification_entry&>& received() { return received_; }

    // The store as text, for tests and the command line: channels, then pending notifications in order of
    // their time, then the tray.
    std::string listing() const;
    // The listing of the store kept in a data folder (without a runtime); the reason on failure.
    static std::optional<std::string> listing_of(const std::filesystem::path& data_folder,
                                                 std::string* error);

    const std::filesystem::path& file() const { return file_; }
    // Writes the store now if anything changed (the end of every frame does it too).
    void flush();

    void frame_begin(runtime& rt) override;
    void frame_end(runtime& rt) override;

private:
    void load();
    void mark_changed();
    void deliver_due(bool quietly);

    runtime& rt_;
    std::filesystem::path file_;
    bool initialized_ = false;
    std::vector<std::function<void()>> waiting_;
    bool grant_on_request_ = true;
    bool keep_damaged_ = false;
    bool dirty_ = false;
    std::string stored_text_;  // the file's text as last read or written
    std::map<std::string, bool, std::less<>> permissions_;
    std::map<std::string, int, std::less<>> requests_;
    std::map<std::string, notification_channel, std::less<>> channels_;
    std::map<int, notification_entry> scheduled_;
    std::map<int, notification_entry> displayed_;
    signal<const notification_entry&> received_;
};

}  // namespace engine
