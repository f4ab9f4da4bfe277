/*
 * Serves the game's phone-style requests on the desktop: each is kept in a member, and SDL is
 * called only when window_up() allows it. Vibrations and toasts are stamped with the unscaled
 * clock and judged against it later. frame_begin reapplies simulated insets and drops a finished
 * toast, while a toast_view on an object created here reads the message back through
 * current_toast().
 */
#include "engine/platform/platform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/runtime.h"

namespace engine {

// reachable_ and meminfo_ read options_, not the moved-from parameter, so options_ must stay
// declared before them in the class.
platform::platform(runtime& rt, platform_options options)
    : rt_(rt), options_(std::move(options)), reachable_(!options_.offline), meminfo_(options_.meminfo) {}

platform::~platform() = default;

platform* platform::of(runtime& rt) {
    return rt.find_system<platform>();
}

std::optional<std::string> platform::read_meminfo() const {
    std::error_code ec;
    // The error_code overload turns a missing or inaccessible path into nullopt instead of an
    // exception.
    if (!std::filesystem::is_regular_file(meminfo_, ec)) return std::nullopt;
    return read_file(meminfo_);
}

std::optional<memory_info> platform::memory() const {
    auto text = read_meminfo();
    if (!text) return std::nullopt;
    return parse_meminfo(*text);
}

bool platform::window_up() const {
    return !options_.headless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void platform::share(std::string_view subject, std::string_view text) {
    // The stored copy also gives SDL a null-terminated string, which a string_view does not
    // promise.
    last_share_ = std::string(text);
    bool copied = window_up() && SDL_SetClipboardText(last_share_.c_str()) == 0;
    rt_.log().info("share \"" + std::string(subject) + "\"" + (copied ? " (copied to the clipboard)" : "") +
                   ": " + last_share_);
}

bool platform::open_url(std::string_view url) {
    last_url_ = std::string(url);
    bool opened = window_up() && SDL_OpenURL(last_url_.c_str()) == 0;
    rt_.log().info((opened ? "open url: " : "open url (not opened here): ") + last_url_);
    return opened;
}

void platform::vibrate(long milliseconds) {
    // A negative time becomes 0: the request is still kept, logged and announced, with 0 ms of
    // buzzing.
    vibration_ = vibration::buzz(std::max(0L, milliseconds), rt_.time().unscaled_time);
    rt_.log().info("vibrate " + std::to_string(vibration_->buzz_ms()) + " ms");
    vibrated_.emit(vibration_->buzz_ms());
}

void platform::vibrate(std::vector<long> pattern, int repeat) {
    vibration_ = vibration{std::move(pattern), repeat, rt_.time().unscaled_time};
    std::string shape;
    for (long v : vibration_->pattern) shape += (shape.empty() ? "" : ", ") + std::to_string(v);
    rt_.log().info("vibrate pattern [" + shape + "] repeat " + std::to_string(repeat));
    vibrated_.emit(vibration_->buzz_ms());
}

void platform::cancel_vibration() {
    if (vibration_) rt_.log().info("vibration cancelled");
    vibration_.reset();
}

bool platform::vibrating() const {
    return vibration_ && vibration_->buzzing_at(rt_.time().unscaled_time);
}

void platform::quit() {
    rt_.log().info("quit requested");
    rt_.request_quit();
}

void platform::set_sleep_timeout(int timeout) {
    // Stored before the window check, so sleep_timeout() reports the setting in headless runs too.
    sleep_timeout_ = timeout;
    if (!window_up()) return;
    // Only never_sleep holds the screen on; 30 and system_setting both just re-enable the screen
    // saver, and the seconds are not passed to SDL.
    if (timeout == never_sleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void platform::set_safe_insets(std::optional<safe_insets> insets) {
    insets_ = insets;
    apply_safe_area();
}

void platform::apply_safe_area() {
    screen_info& s = rt_.screen();
    const safe_insets in = insets_.value_or(safe_insets{});
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Insets are clamped so the area never leaves the screen: at width 1080, left 50 and right 30
    // give x 50 and width 1000, while left 2000 gives x 1080 and width 0. With no insets set, the
    // result is the full screen.
    s.safe_x = std::clamp(in.left, 0.0f, w);
    s.safe_y = std::clamp(in.top, 0.0f, h);
    s.safe_width = std::max(0.0f, w - s.safe_x - std::max(0.0f, in.right));
    s.safe_height = std::max(0.0f, h - s.safe_y - std::max(0.0f, in.bottom));
}

void platform::toast(std::string text, double seconds) {
    rt_.log().info("toast: " + text);
    toast_ = toast_message{std::move(text), rt_.time().unscaled_time, std::max(0.0, seconds)};
    // One view object serves successive toasts and is kept across scene loads; a new message only
    // replaces toast_.
    if (!toast_object_) {
        object* o = rt_.create_object("Toast");
        o->add_component<toast_view>();
        rt_.dont_destroy_on_load(o);
        toast_object_ = handle<object>(o);
    }
}

const toast_message* platform::current_toast() const {
    // The pointer refers into toast_, so do not hold it past the next toast() or frame_begin().
    return toast_ && toast_->visible_at(rt_.time().unscaled_time) ? &*toast_ : nullptr;
}

void platform::frame_begin(runtime&) {
    if (insets_) apply_safe_area();
    // current_toast() is also null when the clock reads earlier than shown_at; the second test
    // keeps such a message.
    if (toast_ && !current_toast() && rt_.time().unscaled_time >= toast_->shown_at) toast_.reset();
}

}  // namespace engine
