// Analytics_Manager: the game's one gateway to analytics events and the six remote tuning values. It
// lives for the whole run (created with the splash scene); game code sends events through SelectContent,
// LevelStart and LevelComplete and reads the _RC_Fetch fields and Levels_Priority. The service's
// continuations run on the main loop, so these fields are plain and read without locking.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace mindbend {
class analytics_service;
}

class Analytics_Manager : public engine::component {
public:
    static engine::handle<Analytics_Manager> Instance;

    // The largest remote reward base the game accepts (rewards are this plus twice a level number).
    static constexpr int max_remote_base_value = 100000;

    bool analyticsInitialized = false;
    bool remoteValuesFetched = false;
    bool showLogs = true;
    int maineReward_RC_Defult = 15;
    int Interstitial_Ad_onlvlComplete_RC_Defult = 2;
    int Interstitial_Ad_onlvlFailed_RC_Defult = 2;
    int Interstitial_Ad_onPause_RC_Defult = 2;
    int static_Interstitial_Ad_onSession_RC_Defult = 0;
    int maineReward_RC_Fetch = 15;
    int Interstitial_Ad_onlvlComplete_RC_Fetch = 2;
    int Interstitial_Ad_onlvlFailed_RC_Fetch = 2;
    int Interstitial_Ad_onPause_RC_Fetch = 2;
    int static_Interstitial_Ad_onSession_RC_Fetch = 0;
    int Levels_PriorityInt = 0;
    bool Levels_Priority = false;

    // Events: sent only while analyticsInitialized; failures are logged, never thrown.
    void SelectContent(std::string Name);
    void LevelStart(std::string levelName, int Num);
    void LevelComplete(std::string levelName, int Num);
    // Analytics alone, without remote configuration (not used by the game's own flow).
    void AnalyticsInitialize();

    void RemoteConfigInitialization();
    std::map<std::string, std::int64_t> AddDefaults() const;
    void FetchRemoteConfigDataAsync();
    void CheckStatusOfFetching();

    // Start-up is over for remote values: the fetch succeeded or failed, or will never run.
    bool remote_settled() const { return remote_settled_; }
    mindbend::analytics_service& service() const;

    void awake() override;
    void start() override;

private:
    void log_named_event(const std::string& name);
    void setup_analytics(mindbend::analytics_service& s);

    bool duplicate_ = false;
    bool remote_settled_ = false;
};
