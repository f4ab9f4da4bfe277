/*
 * Brings a loaded record into playable ranges and merges level lists between builds. The repair
 * works in place and in a fixed order: totalLvl comes first because the list length and the level
 * limits depend on it. Each change adds a phrase to the returned list, which the caller takes as
 * the sign that the record was altered.
 */
#include "src/core/save/progress_repair.h"

#include <algorithm>
#include <limits>

namespace mindbend {

namespace {

// Clamps `value` into [lo, hi]; notes the repair when it moved.
void keep_within(int& value, int lo, int hi, const char* what, std::vector<std::string>& repairs) {
    // std::clamp needs lo <= hi; if totalLvl is still 0 because the fresh record has none either,
    // the range 1..0 becomes 1..1.
    const int clamped = std::clamp(value, lo, std::max(lo, hi));
    if (clamped == value) return;
    repairs.push_back(std::string(what) + " " + std::to_string(value) + " -> " + std::to_string(clamped));
    value = clamped;
}

}  // namespace

std::vector<std::string> repair_progress(SaveData& loaded, const SaveData& fresh) {
    std::vector<std::string> repairs;
    if (loaded.totalLvl < 1) {
        repairs.push_back("totalLvl " + std::to_string(loaded.totalLvl) + " -> " +
                          std::to_string(fresh.totalLvl));
        loaded.totalLvl = fresh.totalLvl;
    }
    // The max stops a negative totalLvl from turning into a huge size.
    const std::size_t needed = static_cast<std::size_t>(std::max(loaded.totalLvl, 0));
    if (loaded.gameLvl_Data.size() < needed) {
        const std::size_t had = loaded.gameLvl_Data.size();
        // With 48 entries and totalLvl 50, indexes 48 and 49 are added as levels 49 and 50, locked
        // and without stars where the fresh list is too short. A list longer than totalLvl is not
        // cut.
        for (std::size_t i = had; i < needed; ++i)
            loaded.gameLvl_Data.push_back(i < fresh.gameLvl_Data.size()
                                              ? fresh.gameLvl_Data[i]
                                              : GameLvlData{false, static_cast<int>(i) + 1, 0});
        repairs.push_back("level list of " + std::to_string(had) + " filled to " + std::to_string(needed));
    }
    int bad_stars = 0;
    for (GameLvlData& level : loaded.gameLvl_Data)
        if (level.lvlStars < 0 || level.lvlStars > 3) {
            level.lvlStars = std::clamp(level.lvlStars, 0, 3);
            ++bad_stars;
        }
    if (bad_stars) repairs.push_back("stars of " + std::to_string(bad_stars) + " level(s) kept to 0..3");
    if (!loaded.gameLvl_Data.empty() && !loaded.gameLvl_Data.front().isUnlocked) {
        loaded.gameLvl_Data.front().isUnlocked = true;
        repairs.push_back("level 1 opened");
    }
    keep_within(loaded.totalCoins, 0, std::numeric_limits<int>::max(), "totalCoins", repairs);
    keep_within(loaded.totallvlStars, 0, std::numeric_limits<int>::max(), "totallvlStars", repairs);
    // An unlock level of 70 with totalLvl 50 becomes 50, and 0 becomes 1.
    keep_within(loaded.totalUnlockLevel, 1, loaded.totalLvl, "totalUnlockLevel", repairs);
    keep_within(loaded.currentlvl, 1, loaded.totalLvl, "currentlvl", repairs);
    keep_within(loaded.TotalSpins, 0, std::numeric_limits<int>::max(), "TotalSpins", repairs);
    keep_within(loaded.SpinsClaimed, 0, std::numeric_limits<int>::max(), "SpinsClaimed", repairs);
    return repairs;
}

// The result has the new build's length: old entries beyond it are dropped, and levels only the
// new build has stay as they are. Stars come from the old progress even when lower, while a level
// is open if either list opens it.
std::vector<GameLvlData> merged_level_list(const std::vector<GameLvlData>& new_build,
                                           const std::vector<GameLvlData>& old_progress) {
    std::vector<GameLvlData> merged = new_build;
    const std::size_t both = std::min(merged.size(), old_progress.size());
    for (std::size_t i = 0; i < both; ++i) {
        merged[i].isUnlocked = merged[i].isUnlocked || old_progress[i].isUnlocked;
        merged[i].lvlStars = old_progress[i].lvlStars;
    }
    return merged;
}

}  // namespace mindbend
