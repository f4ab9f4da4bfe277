// Bounded reads of the progress record. The file is outside input: a level number outside the list, a
// list shorter than totalLvl or a star count outside 0..3 must never index out of range. A level without
// an entry counts as locked with 0 stars; the stored values themselves are left as they are.
#pragma once

#include <vector>

#include "src/core/save/SaveData.h"

namespace mindbend {

// The entry of level n (1-based), or null when the list has none.
GameLvlData* level_entry(SaveData& data, int level);
const GameLvlData* level_entry(const SaveData& data, int level);

// Stars stored for level n, clamped to 0..3; 0 without an entry.
int level_stars(const SaveData& data, int level);

// Level n can be chosen: 1 <= n <= totalUnlockLevel, and the level list holds an entry for it.
bool level_unlocked(const SaveData& data, int level);

// Adds `amount` coins (negative: takes them) to the balance, which stays within 0..the largest int: a
// reward on a full purse saturates instead of wrapping to a negative balance.
void add_coins(SaveData& data, long long amount);

// Entry n - 1 of a per-level int list (such as the alternative level order), or `fallback` when absent.
int level_list_value(const std::vector<int>& list, int level, int fallback);

}  // namespace mindbend
