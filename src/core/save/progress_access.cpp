/*
 * Turns 1-based level numbers into checked list lookups, on which the star and unlock queries
 * build, and changes the coin balance within its limits.
 */
#include "src/core/save/progress_access.h"

#include <algorithm>

namespace mindbend {

GameLvlData* level_entry(SaveData& data, int level) {
    // The test for level < 1 must come first, since a negative number cast to size_t becomes huge.
    if (level < 1 || static_cast<std::size_t>(level) > data.gameLvl_Data.size()) return nullptr;
    return &data.gameLvl_Data[static_cast<std::size_t>(level) - 1];
}

const GameLvlData* level_entry(const SaveData& data, int level) {
    return level_entry(const_cast<SaveData&>(data), level);
}

int level_stars(const SaveData& data, int level) {
    const GameLvlData* e = level_entry(data, level);
    return e ? std::clamp(e->lvlStars, 0, 3) : 0;
}

bool level_unlocked(const SaveData& data, int level) {
    return level >= 1 && level <= data.totalUnlockLevel && level_entry(data, level) != nullptr;
}

int level_list_value(const std::vector<int>& list, int level, int fallback) {
    if (level < 1 || static_cast<std::size_t>(level) > list.size()) return fallback;
    return list[static_cast<std::size_t>(level) - 1];
}

void add_coins(SaveData& data, long long amount) {
    // Summed in 64 bits so the clamp sees the true total: 30 coins with -50 gives -20, stored as
    // 0.
    const long long total = static_cast<long long>(data.totalCoins) + amount;
    data.totalCoins = static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace mindbend
