// Ads_Manager: the one facade every part of the game reaches advertising through. It shows and hides
// the banner, runs the one-second ad-break overlay before every full-screen ad, hands an ad's outcome
// back to its caller through a single pending success callback, keeps the last known reachability,
// owns the memory gate that keeps ads off devices short of memory, and owns the free-coin reward values.
// It lives for the whole run on the splash scene's manager object; the adapter that talks to the ad SDK
// (AdNetwork_Controller) is optional: without it ads simply do not appear.
//
// The hand-off: a callback given to an interstitial break runs once whatever the ad does (closed, failed
// to show, not loaded, SDK not initialised, never opened). A callback given to a rewarded break runs only
// when that break's ad reports the reward as earned; it is dropped when the break shows no ad, when the
// ad closes or fails without paying, when the next break starts, and at every scene load.
#pragma once

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"
#include "src/services/ads/sim_sdk.h"

class AdNetwork_Controller;

class Ads_Manager : public engine::component {
public:
    using OnAdSuccess = std::function<void()>;

    // Ad indexes of ShowAdBreak and GiveReward.
    static constexpr int InterstitialIndex = 0;
    static constexpr int RewardedIndex = 1;
    static constexpr const char* NotAvailableMessage = "AD NOT AVAILABLE!";

    static engine::handle<Ads_Manager> instance;
    OnAdSuccess onAdSuccess;
    engine::handle<AdNetwork_Controller> adNetwork_ct;
    int NoInitializationBelow = 200;  // MB
    engine::handle<engine::object> Canvas_TransparencyRemoval;
    engine::handle<engine::object> ad_Break;
    engine::handle<engine::object> ad_Space;
    engine::handle<engine::ui_text> counter_Txt;
    bool bannerAdshowing = false;
    sim_ads::ad_position currentBan_pos = sim_ads::ad_position::top;
    int setAdIndex = 0;
    bool internet = false;
    int memoryThreshHold = 500;  // MB, for IsLowMemory(-1)
    int count = 1;
    // Last MemAvailable figure read from the kernel, in kB. Kept per manager (not shared between runs).
    int memoryAvailable = 0;
    static const std::regex re;
    std::vector<int> rewardvalue;
    int RewardeAdCounter = 0;

    // Returns at once: the overlay shows for 1 s with the banner hidden, then the ad of that index.
    void ShowAdBreak(int adIndex, OnAdSuccess callback = nullptr);
    void Show_BottomBanner();
    void Show_TopBanner();
    void Hide_Banner();
    void Show_Interstitial();
    void Show_Rewarded();
    // The adapter's hand-off of an ad outcome: adIndex 0 for an interstitial outcome, 1 for an earned
    // reward. Runs the pending callback when it belongs to a break of that kind, and empties the slot.
    void GiveReward(int adIndex = InterstitialIndex);
    bool IsInternetConnection();
    // True when the memory gate refuses: threshold (MB; -1 for memoryThreshHold) >= available MB.
    bool IsLowMemory(int threshold);
    // Re-reads memoryAvailable; true when the meminfo file was read and parsed.
    bool LoadMemoryInfo();
    int CalReward();
    void CalRewardValue();
    void InitilizeAllAds();
    void _ShowAndroidToastMessage(std::string message);
    void HideAdBreak();
    void UpdateTxt();

    // Re-shows the banner after a full-screen ad (the adapter runs it when an ad closes or fails).
    void reshow_banner();
    // Forgets a pending rewarded-break callback (its ad will not pay).
    void drop_rewarded_callback();
    bool callback_pending() const;
    // The ad-break overlay or a full-screen ad is up.
    bool ad_on_screen() const;
    // The free-coin amount of the current request: rewardvalue at (RewardeAdCounter - 1) mod 3, so the
    // list is never read out of range when unpaid requests pushed the counter past 3; 0 without values.
    int free_coin_value() const;
    int free_coin_index() const;

    void awake() override;
    void start() override;

private:
    bool duplicate_ = false;
    int pending_index_ = InterstitialIndex;  // kind of the break that set onAdSuccess
    unsigned pending_generation_ = 0;        // scene load it was set in
};
