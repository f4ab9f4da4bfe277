/*
 * Schedules ad breaks, gates them on reachability and memory, and settles their outcomes. A break
 * hides the banner, raises an overlay and sets a one-second timer; when that fires, the overlay
 * comes down and the adapter is asked for the ad whose index was stored at the start. The outcome
 * returns through GiveReward, which checks the callback's scene and kind before running it. The
 * free-coin list is filled at start-up and then read through an index that wraps.
 */
#include "src/services/ads/Ads_Manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "src/services/ads/AdNetwork_Controller.h"
#include "src/services/analytics/Analytics_Manager.h"

engine::handle<Ads_Manager> Ads_Manager::instance;
const std::regex Ads_Manager::re("\\d+");

namespace {
constexpr double toast_seconds = 2.0;  // the short toast
constexpr int default_base_reward = 15;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}
}  // namespace

// ---- start-up ----

void Ads_Manager::awake() {
    auto& prefs = rt().prefs();
    if (prefs.has_key(mindbend::pref::lvl_failed_AdCounter))
        prefs.set_int(mindbend::pref::lvl_failed_AdCounter, 0);
    if (instance && instance.get() != this) {
        // The flag makes start() return at once should it still run on this copy, so a second
        // manager does not initialise the ads again.
        duplicate_ = true;
        rt().destroy(&game_object());
        return;
    }
    instance = this;
    rt().dont_destroy_on_load(&game_object());
}

void Ads_Manager::start() {
    if (duplicate_) return;
    CalRewardValue();
    InitilizeAllAds();
    rt().log().info("Initializing");
}

void Ads_Manager::InitilizeAllAds() {
    try {
        internet = IsInternetConnection();
        // Tested left to right, so meminfo is read only when the device is reachable. The
        // threshold is this class's own NoInitializationBelow, not the adapter's field of the same
        // name.
        if (internet && !IsLowMemory(NoInitializationBelow) && adNetwork_ct)
            adNetwork_ct->InitializeAdNetwork();
    } catch (const std::exception& e) {
        rt().log().error(std::string("ads: initialisation failed: ") + e.what());
    }
}

// ---- gates ----

bool Ads_Manager::IsInternetConnection() {
    auto* p = engine::platform::of(rt());
    // With no platform object the device counts as reachable.
    internet = !p || p->reachable();
    return internet;
}

bool Ads_Manager::LoadMemoryInfo() {
    auto* p = engine::platform::of(rt());
    if (!p) return false;
    try {
        auto text = p->read_meminfo();
        if (!text) return false;
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            std::transform(line.begin(), line.end(), line.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // Lowercased and stripped of spaces, "MemAvailable:  2048000 kB" becomes
            // "memavailable:2048000kb", from which the regex takes 2048000. The unsigned char
            // parameters matter because tolower and isspace are undefined for negative values
            // other than EOF.
            std::erase_if(line, [](unsigned char c) { return std::isspace(c); });
            if (line.find("memavailable") == std::string::npos) continue;
            std::smatch digits;
            if (!std::regex_search(line, digits, re)) return false;
            memoryAvailable = std::stoi(digits.str());
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A figure that cannot be read lets ads through, while an exception caught here refuses them. The
// integer division rounds down: at threshold 200, 205823 kB gives 200 MB and is refused, while
// 205824 kB gives 201 MB and passes.
bool Ads_Manager::IsLowMemory(int threshold) {
    try {
        if (threshold == -1) threshold = memoryThreshHold;
        if (!LoadMemoryInfo()) return false;
        return threshold >= memoryAvailable / 1024;
    } catch (...) {
        return true;
    }
}

// ---- banner ----

void Ads_Manager::Show_BottomBanner() {
    if (!adNetwork_ct) return;
    bool first_launch = rt().prefs().get_int(mindbend::pref::SessionCount, 0) == 1;
    bool tutorial_started = General_Manager::Instance && General_Manager::Instance->isTut;
    // In session 1, while isTut is not set, ad_Space is left as it was, though the banner is still
    // asked for.
    if (!first_launch || tutorial_started) set_active(ad_Space, true);
    adNetwork_ct->ShowBanner();
}

void Ads_Manager::Show_TopBanner() {
    if (!adNetwork_ct) return;
    set_active(ad_Space, true);
    adNetwork_ct->ShowBanner();
}

void Ads_Manager::Hide_Banner() {
    if (!adNetwork_ct) return;
    set_active(ad_Space, false);
    adNetwork_ct->HideBanner();
}

void Ads_Manager::reshow_banner() {
    if (!bannerAdshowing) return;
    if (currentBan_pos == sim_ads::ad_position::top)
        Show_TopBanner();
    else if (currentBan_pos == sim_ads::ad_position::bottom)
        Show_BottomBanner();
}

// ---- ad breaks ----

void Ads_Manager::ShowAdBreak(int adIndex, OnAdSuccess callback) {
    // Only a rewarded callback is dropped here; a pending interstitial one survives unless this
    // break brings its own.
    drop_rewarded_callback();
    set_active(ad_Break, true);
    count = 1;
    setAdIndex = adIndex;
    Hide_Banner();
    // A break started while another is up restarts the overlay's second: one break, one ad.
    cancel_invoke("HideAdBreak");
    cancel_invoke("UpdateTxt");
    invoke("HideAdBreak", 1);
    invoke_repeating("UpdateTxt", 2, 1);
    if (callback) {
        onAdSuccess = std::move(callback);
        pending_index_ = adIndex;
        pending_generation_ = rt().scene_generation();
    }
}

void Ads_Manager::HideAdBreak() {
    cancel_invoke("UpdateTxt");
    AdNetwork_Controller* net = adNetwork_ct.get();
    bool ready = net && (setAdIndex == RewardedIndex ? net->Is_Rew_Avail() : net->Is_Int_Avail());
    if (ready) set_active(Canvas_TransparencyRemoval, true);
    set_active(ad_Break, false);
    if (!ready) reshow_banner();  // no ad will close and bring it back
    if (setAdIndex == RewardedIndex)
        Show_Rewarded();
    else if (setAdIndex == InterstitialIndex)
        Show_Interstitial();
    else
        onAdSuccess = nullptr;  // no such ad: nothing will ever hand this callback off
}

void Ads_Manager::UpdateTxt() {
    count = std::max(0, count - 1);
    if (counter_Txt) counter_Txt->set_text(std::to_string(count));
}

void Ads_Manager::Show_Interstitial() {
    if (adNetwork_ct) {
        adNetwork_ct->ShowInterstitialAd();
        return;
    }
    // Without an adapter no outcome can arrive later, so an interstitial callback is run from
    // here. Show_Rewarded drops its callback instead, because nothing was earned.
    _ShowAndroidToastMessage(NotAvailableMessage);
    GiveReward(InterstitialIndex);
}

void Ads_Manager::Show_Rewarded() {
    if (adNetwork_ct) {
        if (!adNetwork_ct->ShowRewardedAd()) drop_rewarded_callback();
        return;
    }
    _ShowAndroidToastMessage(NotAvailableMessage);
    drop_rewarded_callback();
}

// ---- hand-off ----

void Ads_Manager::GiveReward(int adIndex) {
    if (!onAdSuccess) return;
    if (pending_generation_ != rt().scene_generation()) {  // given in a scene that has been unloaded since
        onAdSuccess = nullptr;
        return;
    }
    if (pending_index_ != adIndex) return;  // another kind of ad's outcome: not this callback's
    // The slot is emptied before the call, so a callback that starts another break can store a new
    // one without it being wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function is left in an unspecified state.
    OnAdSuccess callback = std::move(onAdSuccess);
    onAdSuccess = nullptr;
    try {
        callback();
    } catch (const std::exception& e) {
        rt().log().error(std::string("ads: success callback failed: ") + e.what());
    }
}

void Ads_Manager::drop_rewarded_callback() {
    if (onAdSuccess && pending_index_ == RewardedIndex) onAdSuccess = nullptr;
}

bool Ads_Manager::ad_on_screen() const {
    if (ad_Break && ad_Break->active_self()) return true;
    const AdNetwork_Controller* net = adNetwork_ct.get();
    return net && net->full_screen_showing();
}

bool Ads_Manager::callback_pending() const {
    return onAdSuccess != nullptr && pending_generation_ == rt().scene_generation();
}

// ---- free-coin values ----

int Ads_Manager::CalReward() {
    int base =
        Analytics_Manager::Instance ? Analytics_Manager::Instance->maineReward_RC_Fetch : default_base_reward;
    int unlocked = General_Manager::Instance ? General_Manager::Instance->SaveData.totalUnlockLevel : 0;
    return base + 2 * unlocked - 2;
}

void Ads_Manager::CalRewardValue() {
    rewardvalue.clear();
    int t = CalReward();
    rt().log().info("totalReward" + std::to_string(t));
    for (int i = 1; i <= 3; ++i) {
        // Dividing first makes the values exact multiples of one step: with base 15 and 3 unlocked
        // levels the total is 19, which gives 6, 12 and 18.
        rewardvalue.push_back((t / 3) * i);
        rt().log().info("GEt VAlue" + std::to_string(rewardvalue.back()));
    }
}

int Ads_Manager::free_coin_index() const {
    // Adding 3 covers a counter of 0, because -1 % 3 is -1 in C++: 0 maps to index 2, 1 to index
    // 0, and 4 to index 0 again.
    return ((RewardeAdCounter - 1) % 3 + 3) % 3;
}

int Ads_Manager::free_coin_value() const {
    auto i = static_cast<std::size_t>(free_coin_index());
    return i < rewardvalue.size() ? rewardvalue[i] : 0;
}

// ---- toast ----

void Ads_Manager::_ShowAndroidToastMessage(std::string message) {
    if (auto* p = engine::platform::of(rt()))
        p->toast(std::move(message), toast_seconds);
    else
        rt().log().info("toast: " + message);
}
