// The simulated ad SDK: an in-process stand-in for a mobile ad network with banner, interstitial and
// rewarded formats. It initialises with a completion, loads ads per unit after a latency with a settable
// fill rate, shows full-screen test ads that the game draws over everything (sim_ad_view), and raises
// the ad events (loaded, opened, closed, failed to show, reward earned). Every completion and event runs
// on the main loop at the start of a frame, never from inside the call that caused it.
//
// Timings are counted in the runtime's real time. Ads are single-use: a shown ad cannot be shown again.
// Destroying an ad takes it off the screen and silences its events. Only one full-screen ad is on
// screen at a time; showing another meanwhile fails with "An ad is already showing.".
//
// One SDK per runtime, kept as an engine system: install it with settings at start-up, or let the first
// of(rt) add one with the defaults (every load fills after 0.3 s).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/system.h"
#include "src/services/ads/sim_sdk_settings.h"

namespace engine {
class runtime;
}  // namespace engine

namespace sim_ads {

// The SDK's published test units: they always serve test ads (subject to the simulated fill).
inline constexpr const char* test_banner_unit = "sim-test-unit/banner";
inline constexpr const char* test_interstitial_unit = "sim-test-unit/interstitial";
inline constexpr const char* test_rewarded_unit = "sim-test-unit/rewarded";
// The keyword the SDK's samples put on their requests.
inline constexpr const char* sample_keyword = "sim-sample-keyword";

// Banner positions in the SDK's numbering.
enum class ad_position {
    top = 0,
    bottom = 1,
    top_left = 2,
    top_right = 3,
    bottom_left = 4,
    bottom_right = 5,
    center = 6
};

struct ad_size {
    int width = 320;  // density-independent pixels
    int height = 50;
    static constexpr ad_size banner() { return {320, 50}; }
};

struct ad_error {
    enum code_kind {
        internal = 0,
        invalid_request = 1,
        network = 2,
        no_fill = 3,
        already_shown = 4,
        not_ready = 5
    };
    int code = internal;
    std::string message;
};

struct ad_request {
    std::vector<std::string> keywords;
};

struct reward {
    std::string type = "coins";
    double amount = 1;
};

enum class init_state { not_started, initializing, ready };

class sdk;

// A loaded full-screen ad. Set the event handlers before showing it.
class full_screen_ad : public std::enable_shared_from_this<full_screen_ad> {
public:
    virtual ~full_screen_ad() = default;

    std::function<void()> on_opened;
    std::function<void()> on_closed;
    std::function<void(const ad_error&)> on_failed_to_show;

    ad_format format() const { return format_; }
    const std::string& unit_id() const { return unit_id_; }
    const std::string& response_info() const { return response_info_; }
    // Loaded, never shown and not destroyed.
    bool can_show() const { return !shown_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    // Takes the ad off the screen (if it is there) and stops its events.
    void destroy();

protected:
    full_screen_ad(sdk& owner, ad_format f, std::string unit, std::string response);
    void begin_show(std::function<void(const reward&)> earned);

private:
    friend class sdk;
    sdk* sdk_;
    ad_format format_;
    std::string unit_id_;
    std::string response_info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class interstitial_ad : public full_screen_ad {
public:
    interstitial_ad(sdk& owner, std::string unit, std::string response)
        : full_screen_ad(owner, ad_format::interstitial, std::move(unit), std::move(response)) {}
    void show() { begin_show({}); }
};

class rewarded_ad : public full_screen_ad {
public:
    rewarded_ad(sdk& owner, std::string unit, std::string response)
        : full_screen_ad(owner, ad_format::rewarded, std::move(unit), std::move(response)) {}
    // `earned` runs when the player has watched the ad to the end of its countdown, before "closed".
    void show(std::function<void(const reward&)> earned) { begin_show(std::move(earned)); }
};

// A banner view: created once, loaded, then shown or hidden at a position. A new view is shown (it
// appears as soon as it has an ad) until hide() is called.
class banner_view : public std::enable_shared_from_this<banner_view> {
public:
    banner_view(sdk& owner, std::string unit, ad_size size, ad_position position);

    std::function<void()> on_loaded;
    std::function<void(const ad_error&)> on_load_failed;

    void load(const ad_request& request);
    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    void set_position(ad_position p) { position_ = p; }
    void destroy() { destroyed_ = true; }

    const std::string& unit_id() const { return unit_id_; }
    ad_size size() const { return size_; }
    ad_position position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool shown() const { return shown_; }
    bool destroyed() const { return destroyed_; }
    // On screen: loaded, shown and not destroyed.
    bool visible() const { return loaded_ && shown_ && !destroyed_; }

private:
    friend class sdk;
    sdk* sdk_;
    std::string unit_id_;
    ad_size size_;
    ad_position position_;
    bool loaded_ = false;
    bool shown_ = true;
    bool destroyed_ = false;
    bool loading_ = false;
};

// One load the SDK was asked for (tests and the debug log read these).
struct load_record {
    ad_format format;
    std::string unit_id;
    std::vector<std::string> keywords;
};

class sdk : public engine::system {
public:
    sdk(engine::runtime& rt, settings s);
    ~sdk() override;
    sdk(const sdk&) = delete;
    sdk& operator=(const sdk&) = delete;

    // The runtime's SDK, added with default settings when none was installed.
    static sdk& of(engine::runtime& rt);
    // Adds the SDK with these settings (or gives the installed one these settings).
    static sdk& install(engine::runtime& rt, settings s);

    settings& config() { return settings_; }
    const settings& config() const { return settings_; }

    // ---- operations ----
    // Asks for events on the game's main thread. The simulation has no other thread; the request is kept
    // so that a caller that forgets it is told so in the log at initialisation.
    void set_raise_events_on_main_thread(bool on) { main_thread_events_ = on; }
    bool raises_events_on_main_thread() const { return main_thread_events_; }
    // Completes after the init latency; a call while initialised completes again at once (next frame).
    void initialize(std::function<void()> done);
    init_state state() const { return state_; }

    using interstitial_loaded =
        std::function<void(std::shared_ptr<interstitial_ad>, std::optional<ad_error>)>;
    using rewarded_loaded = std::function<void(std::shared_ptr<rewarded_ad>, std::optional<ad_error>)>;
    void load_interstitial(const std::string& unit, const ad_request& request, interstitial_loaded done);
    void load_rewarded(const std::string& unit, const ad_request& request, rewarded_loaded done);
    std::shared_ptr<banner_view> create_banner(const std::string& unit, ad_size size, ad_position position);

    // ---- what the player sees and does ----
    // The full-screen ad on screen (shown and presented), or null.
    const full_screen_ad* showing() const;
    // Seconds the ad on screen has been up.
    double showing_seconds() const;
    bool close_button_visible() const;
    // Rewarded: seconds left of the countdown (0 once earned).
    double reward_seconds_left() const;
    bool reward_earned() const { return earned_; }
    // The player taps the close button; false when none is visible.
    bool press_close();
    // Banner views that are on screen.
    std::vector<const banner_view*> visible_banners() const;

    const std::vector<load_record>& loads() const { return loads_; }
    engine::runtime& rt() const { return rt_; }

    void frame_begin(engine::runtime& rt) override;

private:
    friend class full_screen_ad;
    friend class banner_view;

    struct pending_event {
        double due;
        std::function<void()> fn;
    };
    struct presentation {
        std::shared_ptr<full_screen_ad> ad;
        std::function<void(const reward&)> earned_fn;
        double started = 0;      // real time
        bool presented = false;  // false: a show that never opens
    };

    void post(double delay, std::function<void()> fn);
    // Fill decision and error for one load of a format; nullopt when the load fills.
    std::optional<ad_error> decide_fill(ad_format f, const std::string& unit);
    std::string next_response(const std::string& unit);
    void show(full_screen_ad& ad, std::function<void(const reward&)> earned);
    void finish_presentation(bool earned);
    void ensure_view();
    double now() const;

    engine::runtime& rt_;
    settings settings_;
    std::mt19937_64 fill_rng_;
    init_state state_ = init_state::not_started;
    bool main_thread_events_ = false;
    std::vector<std::function<void()>> init_waiters_;
    std::vector<pending_event> events_;
    std::optional<presentation> showing_;
    bool earned_ = false;
    std::vector<std::weak_ptr<banner_view>> banners_;
    std::vector<load_record> loads_;
    long responses_ = 0;
    engine::handle<engine::object> view_;
};

}  // namespace sim_ads
