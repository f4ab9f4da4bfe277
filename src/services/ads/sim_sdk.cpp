/*
 * Runs a pretend ad network from one queue of timed callbacks, which frame_begin empties as they
 * fall due. Initialising, loading and showing only post entries there, so callers get their
 * answers from the main loop later. A full-screen ad passes from a load to its caller, then into
 * the single presentation slot, which the close button, the end of the reward countdown or
 * destroy() frees again. Ad and banner events hold their object weakly and check its destroyed
 * flag, so a dropped or destroyed object stays silent.
 */
#include "src/services/ads/sim_sdk.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "src/services/ads/sim_ad_view.h"

namespace sim_ads {

namespace {
// Slack for comparing sums of floating-point times; without it an event could miss its frame by a
// rounding error and run one frame late.
constexpr double time_epsilon = 1e-7;
}

// ---- ads ----

full_screen_ad::full_screen_ad(sdk& owner, ad_format f, std::string unit, std::string response)
    : sdk_(&owner), format_(f), unit_id_(std::move(unit)), response_info_(std::move(response)) {}

// Frees the slot without posting on_closed. The presentation may hold the last reference to this
// ad, so no member may be touched after the reset.
void full_screen_ad::destroy() {
    destroyed_ = true;
    if (sdk_->showing_ && sdk_->showing_->ad.get() == this) sdk_->showing_.reset();
}

void full_screen_ad::begin_show(std::function<void(const reward&)> earned) {
    sdk_->show(*this, std::move(earned));
}

banner_view::banner_view(sdk& owner, std::string unit, ad_size size, ad_position position)
    : sdk_(&owner), unit_id_(std::move(unit)), size_(size), position_(position) {}

void banner_view::load(const ad_request& request) {
    // A call during a running load is dropped without a load record. Once that load ends, load()
    // may be called again to refresh the banner.
    if (destroyed_ || loading_) return;
    loading_ = true;
    sdk_->loads_.push_back({ad_format::banner, unit_id_, request.keywords});
    // shared_from_this needs a shared owner, so a banner must come from create_banner or another
    // make_shared, not from the stack.
    std::weak_ptr<banner_view> weak = shared_from_this();
    sdk_->post(sdk_->settings_.banner.latency, [weak, s = sdk_] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        // Cleared before the handlers run, so on_load_failed can call load() again to retry. A
        // failed refresh leaves loaded_ as it was, so an earlier ad stays visible.
        self->loading_ = false;
        if (auto error = s->decide_fill(ad_format::banner, self->unit_id_)) {
            if (self->on_load_failed) self->on_load_failed(*error);
            return;
        }
        self->loaded_ = true;
        if (self->on_loaded) self->on_loaded();
    });
}

// ---- the SDK ----

sdk::sdk(engine::runtime& rt, settings s) : rt_(rt), settings_(std::move(s)), fill_rng_(settings_.seed) {}

sdk::~sdk() = default;

sdk& sdk::of(engine::runtime& rt) {
    if (auto* s = rt.find_system<sdk>()) return *s;
    return *rt.add_system(std::make_unique<sdk>(rt, settings{}));
}

sdk& sdk::install(engine::runtime& rt, settings s) {
    if (auto* existing = rt.find_system<sdk>()) {
        // Only the settings and the random sequence start over; queued events, banners and the
        // init state carry on, and references to the SDK remain valid.
        existing->settings_ = std::move(s);
        existing->fill_rng_.seed(existing->settings_.seed);
        return *existing;
    }
    return *rt.add_system(std::make_unique<sdk>(rt, std::move(s)));
}

double sdk::now() const {
    return rt_.time().realtime;
}

void sdk::post(double delay, std::function<void()> fn) {
    // Negative delays count as 0. A callback posted by another callback waits for the next frame,
    // but one posted by the countdown code in frame_begin still runs in that same frame.
    events_.push_back({now() + std::max(0.0, delay), std::move(fn)});
}

void sdk::initialize(std::function<void()> done) {
    if (state_ == init_state::ready) {
        if (done) post(0, std::move(done));
        return;
    }
    // Callers that arrive during initialisation join the list and share the one pending
    // completion.
    if (done) init_waiters_.push_back(std::move(done));
    if (state_ == init_state::initializing) return;
    state_ = init_state::initializing;
    if (!main_thread_events_)
        rt_.log().warn("sim ads: initialised without asking for events on the main thread");
    post(settings_.init_latency, [this] {
        state_ = init_state::ready;
        ensure_view();
        // The list is moved out before the loop. The state is already ready by then, so a waiter
        // may load ads or call initialize again without disturbing the iteration.
        auto waiters = std::move(init_waiters_);
        init_waiters_.clear();
        for (auto& w : waiters) w();
    });
}

// Called when the latency is over, not at the request, so a load asked for before initialisation
// succeeds if the SDK is ready by then.
std::optional<ad_error> sdk::decide_fill(ad_format f, const std::string& unit) {
    if (state_ != init_state::ready) return ad_error{ad_error::internal, "The ad SDK is not initialised."};
    if (unit.empty()) return ad_error{ad_error::invalid_request, "Invalid request: the ad unit id is empty."};
    double fill = settings_.of(f).fill;
    // With a fill of 0.25 a draw of 0.1 fills and 0.3 does not. Rates of 0 and 1 take no draw, so
    // they leave the seeded sequence where it was.
    bool fills = fill >= 1 || (fill > 0 && std::uniform_real_distribution<double>(0, 1)(fill_rng_) < fill);
    if (!fills) return ad_error{ad_error::no_fill, "No fill."};
    return std::nullopt;
}

std::string sdk::next_response(const std::string& unit) {
    return "{response_id: sim-" + std::to_string(++responses_) + ", unit: " + unit + ", network: sim}";
}

void sdk::load_interstitial(const std::string& unit, const ad_request& request, interstitial_loaded done) {
    // Recorded at the request, so loads that later fail are listed too.
    loads_.push_back({ad_format::interstitial, unit, request.keywords});
    post(settings_.interstitial.latency, [this, unit, done = std::move(done)] {
        if (auto error = decide_fill(ad_format::interstitial, unit)) {
            if (done) done(nullptr, error);
            return;
        }
        // The callback gets the only reference to the ad; if it does not keep it, the ad is gone
        // when this entry ends.
        auto ad = std::make_shared<interstitial_ad>(*this, unit, next_response(unit));
        if (done) done(ad, std::nullopt);
    });
}

void sdk::load_rewarded(const std::string& unit, const ad_request& request, rewarded_loaded done) {
    loads_.push_back({ad_format::rewarded, unit, request.keywords});
    post(settings_.rewarded.latency, [this, unit, done = std::move(done)] {
        if (auto error = decide_fill(ad_format::rewarded, unit)) {
            if (done) done(nullptr, error);
            return;
        }
        auto ad = std::make_shared<rewarded_ad>(*this, unit, next_response(unit));
        if (done) done(ad, std::nullopt);
    });
}

std::shared_ptr<banner_view> sdk::create_banner(const std::string& unit, ad_size size, ad_position position) {
    auto view = std::make_shared<banner_view>(*this, unit, size, position);
    // The SDK holds banners weakly, so the caller must keep the view or it leaves the screen. Dead
    // entries are swept here to stop the list growing.
    std::erase_if(banners_, [](const std::weak_ptr<banner_view>& w) { return w.expired(); });
    banners_.push_back(view);
    ensure_view();
    return view;
}

// ---- showing ----

void sdk::show(full_screen_ad& ad, std::function<void(const reward&)> earned) {
    if (ad.destroyed_) return;
    std::weak_ptr<full_screen_ad> weak = ad.shared_from_this();
    // The outer lambda runs only inside this call and may capture by reference; the posted one
    // runs later and must own its error.
    auto fail = [&](int code, std::string message) {
        post(0, [weak, error = ad_error{code, std::move(message)}] {
            auto a = weak.lock();
            if (a && !a->destroyed_ && a->on_failed_to_show) a->on_failed_to_show(error);
        });
    };
    if (ad.shown_) return fail(ad_error::already_shown, "The ad has already been shown.");
    // Set before the remaining checks, so an attempt that fails below still uses up the ad, and a
    // retry reports already_shown.
    ad.shown_ = true;
    if (settings_.of(ad.format_).fail_to_show) return fail(ad_error::internal, "The ad failed to show.");
    if (showing_) return fail(ad_error::internal, "An ad is already showing.");
    // The slot shares ownership, so the ad survives on screen even if the caller drops it.
    showing_ = presentation{ad.shared_from_this(), std::move(earned), now(), settings_.of(ad.format_).opens};
    earned_ = false;
    ensure_view();
    // The slot stays taken, so other ads fail to show until destroy() is called on this one.
    if (!showing_->presented) return;  // a show that hangs: nothing on screen, no events
    post(0, [weak] {
        auto a = weak.lock();
        if (a && !a->destroyed_ && a->on_opened) a->on_opened();
    });
}

void sdk::finish_presentation(bool) {
    if (!showing_) return;
    std::weak_ptr<full_screen_ad> weak = showing_->ad;
    // Freed before on_closed is posted, so the handler can show the next ad straight away.
    showing_.reset();
    post(0, [weak] {
        auto a = weak.lock();
        if (a && !a->destroyed_ && a->on_closed) a->on_closed();
    });
}

const full_screen_ad* sdk::showing() const {
    return showing_ && showing_->presented ? showing_->ad.get() : nullptr;
}

double sdk::showing_seconds() const {
    return showing() ? now() - showing_->started : 0;
}

bool sdk::close_button_visible() const {
    const full_screen_ad* ad = showing();
    if (!ad) return false;
    // A rewarded ad can be closed from the start, which forfeits the reward; once it is earned the
    // button goes and the timed close takes over.
    if (ad->format() == ad_format::rewarded) return !earned_;
    return showing_seconds() + time_epsilon >= settings_.close_button_delay;
}

double sdk::reward_seconds_left() const {
    const full_screen_ad* ad = showing();
    if (!ad || ad->format() != ad_format::rewarded || earned_) return 0;
    return std::max(0.0, settings_.reward_countdown - showing_seconds());
}

bool sdk::press_close() {
    if (!close_button_visible()) return false;
    finish_presentation(false);
    return true;
}

// The raw pointers do not keep the banners alive, so use them at once and do not store them.
std::vector<const banner_view*> sdk::visible_banners() const {
    std::vector<const banner_view*> out;
    for (auto& w : banners_)
        if (auto b = w.lock(); b && b->visible()) out.push_back(b.get());
    return out;
}

void sdk::ensure_view() {
    if (view_) return;
    engine::object* o = rt_.create_object("SimAds_View");
    o->add_component<sim_ad_view>(*this);
    rt_.dont_destroy_on_load(o);
    view_ = o;
}

void sdk::frame_begin(engine::runtime&) {
    // The rewarded countdown: the reward is earned at its end, the card closes a moment later.
    if (const full_screen_ad* ad = showing(); ad && ad->format() == ad_format::rewarded) {
        double up = showing_seconds() + time_epsilon;
        if (!earned_ && up >= settings_.reward_countdown) {
            // Set before posting, so the reward is given once. The callback is copied because the
            // slot may be empty when it runs.
            earned_ = true;
            std::weak_ptr<full_screen_ad> weak = showing_->ad;
            post(0, [weak, fn = showing_->earned_fn] {
                auto a = weak.lock();
                if (a && !a->destroyed_ && fn) fn(reward{});
            });
        }
        // Even with a zero close delay the reward was posted first, and the stable sort below
        // keeps it ahead of on_closed.
        if (earned_ && up >= settings_.reward_countdown + settings_.earned_close_delay)
            finish_presentation(true);
    }

    // Events due by now, in the order they were raised; those they raise wait for the next frame.
    const double t = now() + time_epsilon;
    auto keep = std::stable_partition(events_.begin(), events_.end(),
                                      [&](const pending_event& e) { return e.due > t; });
    // Due entries leave the queue before any of them runs, because callbacks post new ones and
    // could reallocate events_ during the loop.
    std::vector<pending_event> due(std::make_move_iterator(keep), std::make_move_iterator(events_.end()));
    events_.erase(keep, events_.end());
    std::stable_sort(due.begin(), due.end(),
                     [](const pending_event& a, const pending_event& b) { return a.due < b.due; });
    for (auto& e : due) e.fn();
}

}  // namespace sim_ads
