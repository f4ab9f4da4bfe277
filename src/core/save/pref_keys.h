// The preference-store keys of the game, one constant per key, so every user spells them the same way.
#pragma once

namespace mindbend::pref {

inline constexpr const char* SessionCount = "SessionCount";  // int: app launches, 1 on the first
inline constexpr const char* SetOldData1 = "SetOldData1";    // int: data version marker (Json_Version + 1)
inline constexpr const char* GPShow = "GPShow";              // int: coin shop opened from gameplay
inline constexpr const char* lvl_Comp_AdCounter = "lvl_Comp_AdCounter";
inline constexpr const char* lvl_failed_AdCounter = "lvl_failed_AdCounter";
inline constexpr const char* LevelSelection_Manager =
    "LevelSelection_Manager";                  // int: 1 = menu opens selection
inline constexpr const char* Music = "Music";  // float dB: 0 on, -80 off
inline constexpr const char* SFX = "SFX";      // float dB: 0 on, -80 off
inline constexpr const char* DoubleRewardCollected = "DoubleRewardCollected";
inline constexpr const char* Noti = "Noti";
inline constexpr const char* Notification = "Notification";
inline constexpr const char* InstallTime = "InstallTime";  // text: stored time of first use
inline constexpr const char* DailyReward_NotificationPrevNumber = "DailyReward_NotificationPrevNumber";
inline constexpr const char* DailyReward_NotificationCurrentNumber = "DailyReward_NotificationCurrentNumber";
inline constexpr const char* Info_NotificationPrevNumber = "Info_NotificationPrevNumber";
inline constexpr const char* Info_NotificationCurrentNumber = "Info_NotificationCurrentNumber";
inline constexpr const char* Moti_NotificationPrevNumber = "Moti_NotificationPrevNumber";
inline constexpr const char* Moti_NotificationCurrentNumber = "Moti_NotificationCurrentNumber";

}  // namespace mindbend::pref
