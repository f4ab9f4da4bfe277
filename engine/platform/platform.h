// The platform: what a phone gives the game, stood in for on the desktop and in headless runs.
// Reachability (a setting; --offline turns it off), free memory from /proc/meminfo, toast messages drawn
// in-game, share (clipboard and a log line), opening links, vibration requests, quitting, the screen-sleep
// setting and a simulated safe area.
//
// Add it after the window's system, so the simulated safe area is applied over the window's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/system.h"
#include "engine/platform/meminfo.h"
#include "engine/platform/toast.h"
#include "engine/platform/vibration.h"

namespace engine {

class object;
class runtime;

struct platform_options {
    bool offline = false;  // start unreachable
    // Keep everything inside the process: links and shares are only logged (tests, headless runs).
    bool headless = false;
    std::filesystem::path meminfo = "/proc/meminfo";
};

// Insets of the simulated safe area, in screen pixels from each edge.
struct safe_insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class platform : public system {
public:
    static constexpr int never_sleep = -1;     // screen-sleep setting: keep the screen on
    static constexpr int system_setting = -2;  // screen-sleep setting: the device's own time-out

    explicit platform(runtime& rt, platform_options options = {});
    ~platform() override;

    static platform* of(runtime& rt);

    // Reachability: can the device reach the internet.
    bool reachable() const { return reachable_; }
    void set_reachable(bool reachable) { reachable_ = reachable; }

    // Free memory: the kernel's text as it stands (nullopt when the file cannot be read) and its parsed
    // MemFree / MemAvailable values.
    const std::filesystem::path& meminfo_path() const { return meminfo_; }
    void set_meminfo_path(std::filesystem::path path) { meminfo_ = std::move(path); }
    std::optional<std::string> read_meminfo() const;
    std::optional<memory_info> memory() const;

    // Share sheet stand-in: the text goes to the clipboard (when a window is up) and to the log.
    void share(std::string_view subject, std::string_view text);
    const std::string& last_share() const { return last_share_; }
    // Opens a link in the browser (when a window is up), logs it either way; true when the system took it.
    bool open_url(std::string_view url);
    const std::string& last_url() const { return last_url_; }

    // Vibration: the request is kept and logged, and announced with its buzz time in milliseconds.
    void vibrate(long milliseconds);
    void vibrate(std::vector<long> pattern, int repeat);
    void cancel_vibration();
    bool has_vibrator() const { return true; }
    bool vibrating() const;
    const std::optional<vibration>& last_vibration() const { return vibration_; }
    signal<long>& vibrated() { return vibrated_; }

    void quit();

    // Screen sleep: seconds of idle before the screen dims, or never_sleep / system_setting.
    void set_sleep_timeout(int timeout);
    int sleep_timeout() const { return sleep_timeout_; }

    // Simulated safe area, applied to the runtime's screen every frame (and at once).
    void set_safe_insets(std::optional<safe_insets> insets);
    const std::optional<safe_insets>& safe_area_insets() const { return insets_; }

    // Toasts: one at a time; a new one replaces the one showing.
    void toast(std::string text, double seconds = 2.0);
    // The toast showing now, if any.
    const toast_message* current_toast() const;
    toast_style& toast_look() { return toast_look_; }

    void frame_begin(runtime& rt) override;

private:
    void apply_safe_area();
    bool window_up() const;

    runtime& rt_;
    platform_options options_;
    bool reachable_;
    std::filesystem::path meminfo_;
    std::string last_share_, last_url_;
    std::optional<vibration> vibration_;
    signal<long> vibrated_;
    int sleep_timeout_ = system_setting;
    std::optional<safe_insets> insets_;
    std::optional<toast_message> toast_;
    toast_style toast_look_;
    handle<object> toast_object_;
};

}  // namespace engine
