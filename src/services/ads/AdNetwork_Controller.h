// AdNetwork_Controller: the one component that talks to the ad SDK. It initialises the SDK when the
// device is reachable and has the memory for it, keeps one loaded ad per full-screen format (regular
// interstitial, static interstitial, rewarded) and one banner view, shows them when Ads_Manager asks,
// reloads after every use, and hands every outcome back through Ads_Manager::GiveReward. Every SDK call
// first passes the facade's gates (reachability and the memory gate) with this format's threshold.
//
// While a full-screen ad is on screen a further interstitial show does nothing and leaves the pending
// callback for that ad's outcome; a rewarded ad being shown is kept alive until it closes or fails while
// the next one loads beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/services/ads/sim_sdk.h"

class Ads_Manager;

class AdNetwork_Controller : public engine::component {
public:
    static constexpr double WatchdogSeconds = 3;

    bool testMode = false;
    bool adNetworkInitialized = false;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardedAdId;
    std::string StaticinterstitialAdId;
    std::shared_ptr<sim_ads::banner_view> bannerAd;
    std::shared_ptr<sim_ads::interstitial_ad> interstitialAd;
    std::shared_ptr<sim_ads::interstitial_ad> StaticinterstitialAd;
    std::shared_ptr<sim_ads::rewarded_ad> rewardedAd;
    sim_ads::ad_position bannerPos = sim_ads::ad_position::top;
    int NoInitializationBelow = 200;  // MB
    int NoBannerBelow = 200;
    int NoInterstitialBelow = 250;
    int NoRewardedBelow = 300;
    int NoStaticInterstitialBelow = 250;
    engine::routine_id interWatchdog = 0;

    void InitializeAdNetwork();
    void HandleInitCompleteAction();
    void RequestBannerAd();
    void RequestInterstitialAd();
    void RequestStaticInterstitialAd();
    void RequestRewardedAd();
    void ListenToBannerEvents();
    void RegisterIntrEventHandlers(sim_ads::interstitial_ad& ad);
    void RegisterStaticIntrEventHandlers(sim_ads::interstitial_ad& ad);
    void RegisterRewEventHandlers(sim_ads::rewarded_ad& ad);
    void ShowBanner();
    void HideBanner();
    void ShowInterstitialAd();
    void ShowStaticInterstitialAd();
    // True when a rewarded ad was asked to show; false when there was none to show (the break then
    // shows no ad) or another full-screen ad is on screen.
    bool ShowRewardedAd();
    engine::routine CheckInterAdStatus();
    // After a failed rewarded load, the next try waits this long; it doubles up to the cap and starts over
    // after a load that fills.
    static constexpr double first_rewarded_retry_seconds = 5;
    static constexpr double last_rewarded_retry_seconds = 80;
    void HideBackBG();
    bool Is_Int_Avail() const;
    bool Is_Rew_Avail() const;
    bool IsInternetConnection() const;
    bool IsAdNetworkInitialized();

    // A full-screen ad of ours is on screen (asked to show and not yet closed, failed or discarded).
    bool full_screen_showing() const { return showing_ != showing::none; }
    // The rewarded ad on screen, kept apart from the slot that preloads the next one.
    const std::shared_ptr<sim_ads::rewarded_ad>& shown_rewarded() const { return shown_rewarded_; }

    void awake() override;

private:
    enum class showing { none, interstitial, static_interstitial, rewarded };

    sim_ads::sdk& sdk() const;
    Ads_Manager* facade() const;
    // Reachable and the memory gate passes at this threshold.
    bool gates_pass(int threshold_mb) const;
    bool may_request(int threshold_mb) const { return adNetworkInitialized && gates_pass(threshold_mb); }
    void request_interstitial(bool is_static);
    void show_interstitial(bool is_static);
    void interstitial_done(bool is_static);
    void rewarded_done();
    void hand_off_interstitial();
    void start_watchdog();
    void stop_watchdog();
    engine::routine retry_rewarded(double seconds);

    bool init_pending_ = false;
    showing showing_ = showing::none;
    std::shared_ptr<sim_ads::rewarded_ad> shown_rewarded_;
    std::uint64_t interstitial_loads_ = 0, static_loads_ = 0,
                  rewarded_loads_ = 0;  // latest request of each slot
    bool rewarded_loading_ = false;
    double rewarded_retry_seconds_ = first_rewarded_retry_seconds;
    engine::routine_id rewarded_retry_ = 0;
};
