/*
 * Registers Analytics_Manager with the engine's type registry, pairing text names with pointers to
 * its public fields and to some of its methods. The names are plain strings: renaming a member
 * breaks the build at its pointer, but nothing here checks that the string still agrees.
 */
#include "src/services/analytics/analytics_types.h"

#include "src/services/analytics/Analytics_Manager.h"

namespace mindbend {

// The misspelt names match the members and have to be changed in both places or not at all.
// LevelStart, LevelComplete and AddDefaults are not registered as operations, though SelectContent
// is. The private flags duplicate_ and remote_settled_ are left out as well, so a new member needs
// its own entry here before it can be found by name through this registration.
void register_analytics_types(engine::registry& types) {
    types.add<Analytics_Manager>("Analytics_Manager")
        .field("analyticsInitialized", &Analytics_Manager::analyticsInitialized)
        .field("remoteValuesFetched", &Analytics_Manager::remoteValuesFetched)
        .field("showLogs", &Analytics_Manager::showLogs)
        .field("maineReward_RC_Defult", &Analytics_Manager::maineReward_RC_Defult)
        .field("Interstitial_Ad_onlvlComplete_RC_Defult",
               &Analytics_Manager::Interstitial_Ad_onlvlComplete_RC_Defult)
        .field("Interstitial_Ad_onlvlFailed_RC_Defult",
               &Analytics_Manager::Interstitial_Ad_onlvlFailed_RC_Defult)
        .field("Interstitial_Ad_onPause_RC_Defult", &Analytics_Manager::Interstitial_Ad_onPause_RC_Defult)
        .field("static_Interstitial_Ad_onSession_RC_Defult",
               &Analytics_Manager::static_Interstitial_Ad_onSession_RC_Defult)
        .field("maineReward_RC_Fetch", &Analytics_Manager::maineReward_RC_Fetch)
        .field("Interstitial_Ad_onlvlComplete_RC_Fetch",
               &Analytics_Manager::Interstitial_Ad_onlvlComplete_RC_Fetch)
        .field("Interstitial_Ad_onlvlFailed_RC_Fetch",
               &Analytics_Manager::Interstitial_Ad_onlvlFailed_RC_Fetch)
        .field("Interstitial_Ad_onPause_RC_Fetch", &Analytics_Manager::Interstitial_Ad_onPause_RC_Fetch)
        .field("static_Interstitial_Ad_onSession_RC_Fetch",
               &Analytics_Manager::static_Interstitial_Ad_onSession_RC_Fetch)
        .field("Levels_PriorityInt", &Analytics_Manager::Levels_PriorityInt)
        .field("Levels_Priority", &Analytics_Manager::Levels_Priority)
        .op("SelectContent", &Analytics_Manager::SelectContent)
        .op("AnalyticsInitialize", &Analytics_Manager::AnalyticsInitialize)
        .op("RemoteConfigInitialization", &Analytics_Manager::RemoteConfigInitialization)
        .op("FetchRemoteConfigDataAsync", &Analytics_Manager::FetchRemoteConfigDataAsync)
        .op("CheckStatusOfFetching", &Analytics_Manager::CheckStatusOfFetching);
}

}  // namespace mindbend
