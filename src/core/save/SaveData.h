// SaveData: the player's whole progress, written as the progress file "SaveData.json". Every field is a
// key of that file, in this order; fields the game neither reads nor writes are kept all the same.
// Values read from the file are outside input: reach levels through progress_access.h, never by index.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/record.h"
#include "src/core/save/GameLvlData.h"

// Holds the progress in memory with the values a new record starts from; the traits below tie each
// field to its key in the file. A read replaces only the fields whose keys are present, so an
// initial value also serves a file written before that field existed. Some initial values, such as
// currentlvl 0, lie outside the range that repair_progress enforces after a load.
struct SaveData {
    std::vector<GameLvlData> gameLvl_Data;
    int totallvlStars = 0;
    // Sets the length the level list is filled up to on repair and the upper limit for currentlvl
    // and totalUnlockLevel; a merge takes it from the new build.
    int totalLvl = 0;
    int currentlvl = 0;
    int lastLevelPlayed = 0;
    // level_unlocked compares against this number and does not look at the isUnlocked flag of the
    // entry.
    int totalUnlockLevel = 0;
    // Change it through add_coins, which keeps it from going below 0 or overflowing.
    int totalCoins = 0;
    int DR_RewardCollected = 0;
    int TR_RewardCollected = 0;
    int SW_RewardCollected = 0;
    int compeletedAchivement = 0;
    int TodayRewardCollectd = 0;
    std::string DR_LastClaimTime = "o";
    std::string TR_LastClaimTime = "0";
    std::string SW_LastClaimTime = "0";
    std::string NextDR_LastClaimTime = "o";
    std::string NextTR_LastClaimTime = "0";
    std::string NextSW_LastClaimTime = "0";
    // General_Manager::start replaces the unset marker with a time six hours ahead before it reads
    // the file.
    std::string Spin_Time = "o";
    float TotalTimeinGame = 0;
    int TotalSpins = 10;
    int SpinsClaimed = 0;
    std::string playerName;
    bool dailyReward_Tutorial = false;
    bool mainMenu_Tutorial = false;
    bool lvlSecl_Tutorial = false;
    bool isPaused = false;
    int TR_Coins = 0;

    // Compares every field, the level list entry by entry and TotalTimeinGame exactly, without a
    // tolerance.
    friend bool operator==(const SaveData&, const SaveData&) = default;
};

// A new field needs an entry here as well as in the struct, or it is left out of the file and
// returns to its initial value at the next launch.
template <>
struct engine::record_traits<SaveData> {
    // The strings are the keys in files already on players' devices. Renaming one, even to mend
    // its spelling, makes the stored value unreachable and the field keeps what it had before the
    // read.
    static constexpr auto fields =
        std::make_tuple(engine::record_field("gameLvl_Data", &SaveData::gameLvl_Data),
                        engine::record_field("totallvlStars", &SaveData::totallvlStars),
                        engine::record_field("totalLvl", &SaveData::totalLvl),
                        engine::record_field("currentlvl", &SaveData::currentlvl),
                        engine::record_field("lastLevelPlayed", &SaveData::lastLevelPlayed),
                        engine::record_field("totalUnlockLevel", &SaveData::totalUnlockLevel),
                        engine::record_field("totalCoins", &SaveData::totalCoins),
                        engine::record_field("DR_RewardCollected", &SaveData::DR_RewardCollected),
                        engine::record_field("TR_RewardCollected", &SaveData::TR_RewardCollected),
                        engine::record_field("SW_RewardCollected", &SaveData::SW_RewardCollected),
                        engine::record_field("compeletedAchivement", &SaveData::compeletedAchivement),
                        engine::record_field("TodayRewardCollectd", &SaveData::TodayRewardCollectd),
                        engine::record_field("DR_LastClaimTime", &SaveData::DR_LastClaimTime),
                        engine::record_field("TR_LastClaimTime", &SaveData::TR_LastClaimTime),
                        engine::record_field("SW_LastClaimTime", &SaveData::SW_LastClaimTime),
                        engine::record_field("NextDR_LastClaimTime", &SaveData::NextDR_LastClaimTime),
                        engine::record_field("NextTR_LastClaimTime", &SaveData::NextTR_LastClaimTime),
                        engine::record_field("NextSW_LastClaimTime", &SaveData::NextSW_LastClaimTime),
                        engine::record_field("Spin_Time", &SaveData::Spin_Time),
                        engine::record_field("TotalTimeinGame", &SaveData::TotalTimeinGame),
                        engine::record_field("TotalSpins", &SaveData::TotalSpins),
                        engine::record_field("SpinsClaimed", &SaveData::SpinsClaimed),
                        engine::record_field("playerName", &SaveData::playerName),
                        engine::record_field("dailyReward_Tutorial", &SaveData::dailyReward_Tutorial),
                        engine::record_field("mainMenu_Tutorial", &SaveData::mainMenu_Tutorial),
                        engine::record_field("lvlSecl_Tutorial", &SaveData::lvlSecl_Tutorial),
                        engine::record_field("isPaused", &SaveData::isPaused),
                        engine::record_field("TR_Coins", &SaveData::TR_Coins));
};
