/*
 * Loads and shows a banner, two kinds of interstitial and rewarded ads through the ad SDK, and
 * reports outcomes to Ads_Manager. InitializeAdNetwork starts the SDK once its gates pass, and the
 * completion requests one ad of each kind. showing_ records which full-screen ad is up, so that a
 * second is not started over it. Replies to full-screen loads are matched by ticket, and outdated
 * ones are thrown away. When a full-screen ad closes or fails to show, its handlers reset the
 * screen state, tell the facade and see to the next load.
 */
#include "src/services/ads/AdNetwork_Controller.h"

#include <algorithm>
#include <exception>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/services/ads/Ads_Manager.h"

namespace {

// Runs an SDK call or event handler; a failure inside is logged and swallowed, the game goes on.
template <class Fn>
void guarded_call(engine::runtime& rt, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        rt.log().error(std::string("ads: ") + what + " failed: " + e.what());
    } catch (...) {
        rt.log().error(std::string("ads: ") + what + " failed");
    }
}

}  // namespace

sim_ads::sdk& AdNetwork_Controller::sdk() const {
    return sim_ads::sdk::of(rt());
}

Ads_Manager* AdNetwork_Controller::facade() const {
    return Ads_Manager::instance.get();
}

void AdNetwork_Controller::awake() {
    if (!testMode) return;
    // The ids are read at each request, so the test units have to be in place before the first
    // loads start.
    bannerAdId = sim_ads::test_banner_unit;
    interstitialAdId = sim_ads::test_interstitial_unit;
    rewardedAdId = sim_ads::test_rewarded_unit;
}

// ---- gates ----

bool AdNetwork_Controller::IsInternetConnection() const {
    auto* p = engine::platform::of(rt());
    return !p || p->reachable();
}

bool AdNetwork_Controller::gates_pass(int threshold_mb) const {
    Ads_Manager* f = facade();
    return IsInternetConnection() && f && !f->IsLowMemory(threshold_mb);
}

// ---- initialisation ----

void AdNetwork_Controller::InitializeAdNetwork() {
    // The show and query methods call this again while the SDK is not ready, so a start refused by
    // the gates is retried later. init_pending_ prevents a second start while the first is
    // running.
    if (adNetworkInitialized || init_pending_) return;
    if (!gates_pass(NoInitializationBelow)) return;
    rt().log().info("Ad network is ready: initialising the ad SDK.");
    guarded_call(rt(), "initialisation", [&] {
        sdk().set_raise_events_on_main_thread(true);
        // Set before the call, so that a completion arriving inside initialize() still clears it.
        init_pending_ = true;
        sdk().initialize(engine::guarded(this, [this] { HandleInitCompleteAction(); }));
    });
}

void AdNetwork_Controller::HandleInitCompleteAction() {
    init_pending_ = false;
    adNetworkInitialized = true;
    // RequestBannerAd creates the banner with this position, so it has to be set first.
    bannerPos = sim_ads::ad_position::bottom;
    RequestStaticInterstitialAd();
    RequestBannerAd();
    RequestInterstitialAd();
    RequestRewardedAd();
}

// Asking also starts initialisation if needed, so the answer can be false now and true on a later
// call.
bool AdNetwork_Controller::IsAdNetworkInitialized() {
    if (!adNetworkInitialized) InitializeAdNetwork();
    return adNetworkInitialized;
}

// ---- banner ----

void AdNetwork_Controller::RequestBannerAd() {
    if (!may_request(NoBannerBelow)) return;
    if (bannerAd) return;
    guarded_call(rt(), "banner request", [&] {
        bannerAd = sdk().create_banner(bannerAdId, sim_ads::ad_size::banner(), bannerPos);
        ListenToBannerEvents();
        bannerAd->load(sim_ads::ad_request{});
    });
}

void AdNetwork_Controller::ListenToBannerEvents() {
    if (!bannerAd) return;
    bannerAd->on_loaded = engine::guarded(this, [this] {
        rt().log().info("Banner view loaded an ad.");
        // In scene 0 a banner that finishes loading is hidden again and marked as not showing; in
        // other scenes its state is left alone.
        if (rt().active_scene() != 0) return;
        if (Ads_Manager* f = facade()) f->bannerAdshowing = false;
        if (bannerAd) bannerAd->hide();
    });
    bannerAd->on_load_failed = engine::guarded(this, [this](const sim_ads::ad_error& e) {
        rt().log().error("Banner view failed to load an ad with error : " + e.message);
    });
}

// Before initialisation this only starts the SDK. The wish to show is not remembered, so the
// caller has to ask again.
void AdNetwork_Controller::ShowBanner() {
    if (!adNetworkInitialized) {
        InitializeAdNetwork();
        return;
    }
    if (!bannerAd) return;
    bannerAd->set_position(bannerPos);
    if (Ads_Manager* f = facade()) f->bannerAdshowing = true;
    bannerAd->show();
}

// Leaves bannerAdshowing as it is: after a full-screen ad the flag tells whether the banner has to
// come back.
void AdNetwork_Controller::HideBanner() {
    if (bannerAd) bannerAd->hide();
}

// ---- interstitials ----

void AdNetwork_Controller::RequestInterstitialAd() {
    request_interstitial(false);
}
void AdNetwork_Controller::RequestStaticInterstitialAd() {
    request_interstitial(true);
}

// Both kinds share this code but have their own slot, ad id and load counter, so reloading one
// leaves the other untouched.
void AdNetwork_Controller::request_interstitial(bool is_static) {
    if (!may_request(is_static ? NoStaticInterstitialBelow : NoInterstitialBelow)) return;
    auto& slot = is_static ? StaticinterstitialAd : interstitialAd;
    if (slot) {
        slot->destroy();
        slot.reset();
    }
    rt().log().info("Loading the interstitial ad.");
    // The reply compares its ticket with the counter as it stands by then. If request 4 is
    // followed by request 5, the reply to 4 finds 5, destroys its own ad and leaves the slot to
    // the newer load.
    std::uint64_t ticket = ++(is_static ? static_loads_ : interstitial_loads_);
    sim_ads::ad_request request;
    request.keywords.push_back(sim_ads::sample_keyword);
    guarded_call(rt(), "interstitial request", [&] {
        sdk().load_interstitial(
            is_static ? StaticinterstitialAdId : interstitialAdId, request,
            engine::guarded(this, [this, is_static, ticket](std::shared_ptr<sim_ads::interstitial_ad> ad,
                                                            std::optional<sim_ads::ad_error> error) {
                if (ticket != (is_static ? static_loads_ : interstitial_loads_)) {
                    if (ad) ad->destroy();  // a newer request took the slot over
                    return;
                }
                // A failed load leaves the slot empty and sets no retry timer; the next attempt to
                // show asks for a new ad.
                if (error || !ad) {
                    rt().log().error("interstitial ad failed to load an ad with error : " +
                                     (error ? error->message : std::string()));
                    return;
                }
                rt().log().info("Interstitial ad loaded with response : " + ad->response_info());
                (is_static ? StaticinterstitialAd : interstitialAd) = ad;
                if (is_static)
                    RegisterStaticIntrEventHandlers(*ad);
                else
                    RegisterIntrEventHandlers(*ad);
            }));
    });
}

void AdNetwork_Controller::RegisterIntrEventHandlers(sim_ads::interstitial_ad& ad) {
    ad.on_opened = engine::guarded(this, [this] {
        guarded_call(rt(), "interstitial opened", [&] {
            rt().log().info("Interstitial ad full screen content opened.");
            // The ad did open, so the watchdog must not discard it.
            stop_watchdog();
        });
    });
    ad.on_closed = engine::guarded(this, [this] {
        guarded_call(rt(), "interstitial closed", [&] {
            rt().log().info("Interstitial ad full screen content closed.");
            interstitial_done(false);
        });
    });
    ad.on_failed_to_show = engine::guarded(this, [this](const sim_ads::ad_error& e) {
        guarded_call(rt(), "interstitial failed to show", [&] {
            rt().log().error("Interstitial ad failed to open full screen content with error : " + e.message);
            interstitial_done(false);
        });
    });
}

void AdNetwork_Controller::RegisterStaticIntrEventHandlers(sim_ads::interstitial_ad& ad) {
    // The shared handlers go on first, then closed and failed are replaced so that the static slot
    // is reloaded. In the other order the shared ones would win and reload the regular slot.
    RegisterIntrEventHandlers(ad);
    ad.on_closed = engine::guarded(this, [this] {
        guarded_call(rt(), "static interstitial closed", [&] {
            rt().log().info("Interstitial ad full screen content closed.");
            interstitial_done(true);
        });
    });
    ad.on_failed_to_show = engine::guarded(this, [this](const sim_ads::ad_error& e) {
        guarded_call(rt(), "static interstitial failed to show", [&] {
            rt().log().error("Interstitial ad failed to open full screen content with error : " + e.message);
            interstitial_done(true);
        });
    });
}

// Closed or failed to show: the screen goes back to the game, the caller goes on, the slot reloads.
void AdNetwork_Controller::interstitial_done(bool is_static) {
    stop_watchdog();
    // Cleared before the hand-off: if the caller reacts by asking for another interstitial,
    // show_interstitial would otherwise take this one as still on screen and return.
    showing_ = showing::none;
    HideBackBG();
    if (Ads_Manager* f = facade()) f->reshow_banner();
    hand_off_interstitial();
    request_interstitial(is_static);
}

// Tells the facade that the caller may go on. It runs after an ad, a failure or no ad at all, so
// it does not mean that an ad was seen.
void AdNetwork_Controller::hand_off_interstitial() {
    if (Ads_Manager* f = facade()) f->GiveReward(Ads_Manager::InterstitialIndex);
}

void AdNetwork_Controller::ShowInterstitialAd() {
    show_interstitial(false);
}
void AdNetwork_Controller::ShowStaticInterstitialAd() {
    show_interstitial(true);
}

// Hands off at once when the SDK is not ready or nothing can be shown. Once an ad is started, the
// hand-off comes from the closed, failed or watchdog path instead.
void AdNetwork_Controller::show_interstitial(bool is_static) {
    if (!adNetworkInitialized) {
        InitializeAdNetwork();
        hand_off_interstitial();
        return;
    }
    if (showing_ == showing::interstitial || showing_ == showing::static_interstitial)
        return;  // its outcome hands off
    auto& slot = is_static ? StaticinterstitialAd : interstitialAd;
    if (showing_ == showing::none && slot && slot->can_show()) {
        Ads_Manager* f = facade();
        if (f && f->bannerAdshowing) HideBanner();
        if (f && f->Canvas_TransparencyRemoval) f->Canvas_TransparencyRemoval->set_active(true);
        // State and watchdog are in place before show(), because events may arrive during the
        // call. If show() throws, the error is only logged, and the watchdog then lets the caller
        // go on.
        showing_ = is_static ? showing::static_interstitial : showing::interstitial;
        start_watchdog();
        guarded_call(rt(), "interstitial show", [&] { slot->show(); });
        return;
    }
    // Nothing to show (or a rewarded ad is up): load for next time and let the caller go on now.
    if (showing_ == showing::none) request_interstitial(is_static);
    hand_off_interstitial();
}

void AdNetwork_Controller::start_watchdog() {
    stop_watchdog();
    interWatchdog = start_routine(CheckInterAdStatus());
}

void AdNetwork_Controller::stop_watchdog() {
    if (interWatchdog) stop_routine(interWatchdog);
    interWatchdog = 0;
}

engine::routine AdNetwork_Controller::CheckInterAdStatus() {
    co_await engine::wait_realtime(WatchdogSeconds);
    // Cleared first, so that a stop_watchdog reached through the hand-off does not try to stop the
    // routine it is running in.
    interWatchdog = 0;
    guarded_call(rt(), "interstitial watchdog", [&] {
        rt().log().warn("Interstitial ad did not open within 3 s; discarding it.");
        showing_ = showing::none;
        if (interstitialAd) {
            interstitialAd->destroy();
            interstitialAd.reset();
        }
        HideBackBG();
        if (Ads_Manager* f = facade()) f->reshow_banner();
        hand_off_interstitial();
        RequestInterstitialAd();
    });
}

void AdNetwork_Controller::HideBackBG() {
    Ads_Manager* f = facade();
    if (f && f->Canvas_TransparencyRemoval) f->Canvas_TransparencyRemoval->set_active(false);
}

bool AdNetwork_Controller::Is_Int_Avail() const {
    return interstitialAd && interstitialAd->can_show();
}
bool AdNetwork_Controller::Is_Rew_Avail() const {
    return rewardedAd && rewardedAd->can_show();
}

// ---- rewarded ----

void AdNetwork_Controller::RequestRewardedAd() {
    if (!may_request(NoRewardedBelow)) return;
    if (rewardedAd) {
        rt().log().info("Destroying rewarded ad.");
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    rt().log().info("Loading rewarded ad.");
    std::uint64_t ticket = ++rewarded_loads_;
    rewarded_loading_ = true;
    guarded_call(rt(), "rewarded request", [&] {
        sdk().load_rewarded(
            rewardedAdId, sim_ads::ad_request{},
            engine::guarded(this, [this, ticket](std::shared_ptr<sim_ads::rewarded_ad> ad,
                                                 std::optional<sim_ads::ad_error> error) {
                if (ticket != rewarded_loads_) {
                    if (ad) ad->destroy();
                    return;
                }
                rewarded_loading_ = false;
                if (error) {
                    rt().log().error("Rewarded ad failed to load an ad with error : " + error->message);
                    // One retry is pending at a time. The delay doubles after each failure up to
                    // the last value, so the waits grow as d, 2d, 4d; a reply without an error
                    // sets it back to the first.
                    if (!rewarded_retry_)
                        rewarded_retry_ = start_routine(retry_rewarded(rewarded_retry_seconds_));
                    rewarded_retry_seconds_ =
                        std::min(2 * rewarded_retry_seconds_, last_rewarded_retry_seconds);
                    return;
                }
                rewarded_retry_seconds_ = first_rewarded_retry_seconds;
                if (!ad) {
                    rt().log().error(
                        "Unexpected error: Rewarded load event fired with null ad and null error.");
                    return;
                }
                rt().log().info("Rewarded ad loaded with response : " + ad->response_info());
                rewardedAd = ad;
                RegisterRewEventHandlers(*ad);
            }));
    });
}

void AdNetwork_Controller::RegisterRewEventHandlers(sim_ads::rewarded_ad& ad) {
    ad.on_opened =
        engine::guarded(this, [this] { rt().log().info("Rewarded ad full screen content opened."); });
    ad.on_closed = engine::guarded(this, [this] {
        guarded_call(rt(), "rewarded closed", [&] {
            Ads_Manager* f = facade();
            rt().log().info("reward counter" + std::to_string(f ? f->RewardeAdCounter : 0));
            // HideBanner left this flag alone when the ad opened, so it still says whether a
            // banner was up; the banner returns to the edge it had.
            if (f && f->bannerAdshowing) {
                if (f->currentBan_pos == sim_ads::ad_position::top)
                    f->Show_TopBanner();
                else if (f->currentBan_pos == sim_ads::ad_position::bottom) {
                    rt().log().info("banner called rew");
                    f->Show_BottomBanner();
                }
            }
            HideBackBG();
            rewarded_done();
        });
    });
    ad.on_failed_to_show = engine::guarded(this, [this](const sim_ads::ad_error& e) {
        guarded_call(rt(), "rewarded failed to show", [&] {
            rt().log().error("Rewarded ad failed to open full screen content with error : " + e.message);
            if (Ads_Manager* f = facade()) f->reshow_banner();
            HideBackBG();
            rewarded_done();
        });
    });
}

engine::routine AdNetwork_Controller::retry_rewarded(double seconds) {
    co_await engine::wait_realtime(seconds);
    // The id is cleared so that another failure can schedule a new retry. No request is made when
    // an ad has arrived or is loading, nor while one is on screen, since rewarded_done then looks
    // after the next load.
    rewarded_retry_ = 0;
    if (!rewardedAd && !rewarded_loading_ && showing_ != showing::rewarded) RequestRewardedAd();
}

// The rewarded ad on screen is over: it can no longer pay, and the next one is loaded unless it already is.
void AdNetwork_Controller::rewarded_done() {
    if (Ads_Manager* f = facade()) f->drop_rewarded_callback();
    if (showing_ == showing::rewarded) showing_ = showing::none;
    if (shown_rewarded_) {
        shown_rewarded_->destroy();
        shown_rewarded_.reset();
    }
    // ShowRewardedAd has already asked for the next ad; requesting again would throw away one that
    // is loaded or on its way.
    if (!rewardedAd && !rewarded_loading_) RequestRewardedAd();
}

// Returns false when no ad is loaded or another full-screen ad is up. Nothing is handed off in
// that case, so the caller has to deal with it.
bool AdNetwork_Controller::ShowRewardedAd() {
    if (!rewardedAd) return false;
    if (showing_ != showing::none) return false;
    Ads_Manager* f = facade();
    if (f && f->Canvas_TransparencyRemoval) f->Canvas_TransparencyRemoval->set_active(true);
    // The ad leaves the slot before it is shown, because RequestRewardedAd below destroys whatever
    // the slot holds and would otherwise take down the ad on screen.
    shown_rewarded_ = std::move(rewardedAd);
    rewardedAd.reset();
    showing_ = showing::rewarded;
    guarded_call(rt(), "rewarded show", [&] {
        shown_rewarded_->show(engine::guarded(this, [this](const sim_ads::reward&) {
            Ads_Manager* m = facade();
            if (!m) return;
            // Payment hangs on the SDK's reward event, not on the ad closing; rewarded_done drops
            // the callback afterwards.
            m->GiveReward(Ads_Manager::RewardedIndex);
            if (m->RewardeAdCounter >= 3) m->RewardeAdCounter = 0;
        }));
    });
    if (f && f->bannerAdshowing) HideBanner();
    RequestRewardedAd();
    return true;
}
