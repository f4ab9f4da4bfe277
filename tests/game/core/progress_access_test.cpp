// Bounded reads of a progress record whose values came from outside.
#include "src/core/save/progress_access.h"

#include <gtest/gtest.h>

namespace {

using mindbend::level_entry;
using mindbend::level_list_value;
using mindbend::level_stars;
using mindbend::level_unlocked;

// totalLvl 200 but only five entries; stars out of range; more levels unlocked than listed.
SaveData odd_record() {
    SaveData d;
    d.totalLvl = 200;
    d.currentlvl = 999;
    d.totalUnlockLevel = 300;
    // Each entry is the unlocked flag, the level number and the stars. Levels 3 to 5 carry a false
    // flag although totalUnlockLevel covers them, which shows that the flag alone does not lock a
    // level.
    d.gameLvl_Data = {{true, 1, 7}, {true, 2, -2}, {false, 3, 2}, {false, 4, 0}, {false, 5, 3}};
    return d;
}

// The bound is the length of the list, not totalLvl: level 6 has no entry although totalLvl says
// 200. Stars are clamped to 0 to 3, so 7 reads as 3 and -2 as 0.
TEST(ProgressAccess, LevelsOutsideTheListAreLockedWithoutStars) {
    const SaveData d = odd_record();
    struct row {
        int level;
        bool has_entry;
        bool unlocked;
        int stars;
    } rows[] = {{-1, false, false, 0}, {0, false, false, 0},   {1, true, true, 3},
                {2, true, true, 0},    {3, true, true, 2},     {5, true, true, 3},
                {6, false, false, 0},  {200, false, false, 0}, {999, false, false, 0}};
    for (auto& r : rows) {
        EXPECT_EQ(level_entry(d, r.level) != nullptr, r.has_entry) << r.level;
        EXPECT_EQ(level_unlocked(d, r.level), r.unlocked) << r.level;
        EXPECT_EQ(level_stars(d, r.level), r.stars) << r.level;
    }
    EXPECT_EQ(level_entry(d, 3)->lvlNo, 3);
    EXPECT_EQ(d.gameLvl_Data[0].lvlStars, 7);  // reading never rewrites the stored value
}

TEST(ProgressAccess, UnlockStopsAtTotalUnlockLevel) {
    SaveData d = odd_record();
    // The limit is inclusive: level 2 is open, level 3 is not.
    d.totalUnlockLevel = 2;
    EXPECT_TRUE(level_unlocked(d, 2));
    EXPECT_FALSE(level_unlocked(d, 3));
}

TEST(ProgressAccess, PerLevelListFallsBackOutsideItsBounds) {
    const std::vector<int> order = {5, 1, 9};
    // Levels count from 1, so level 1 reads order[0]. Outside 1 to 3 the fallback comes back, here
    // the level number itself.
    EXPECT_EQ(level_list_value(order, 1, 1), 5);
    EXPECT_EQ(level_list_value(order, 3, 3), 9);
    EXPECT_EQ(level_list_value(order, 4, 4), 4);
    EXPECT_EQ(level_list_value(order, 0, 0), 0);
    EXPECT_EQ(level_list_value({}, 7, 7), 7);
}

}  // namespace

TEST(ProgressAccess, CoinsSaturateInsteadOfWrapping) {
    struct row {
        int balance;
        long long amount;
        int expected;
    };
    // The amount is 64 bits wide and the balance 32. 2147483600 + 100 would be 2147483700, above
    // the largest int, so it stops at 2147483647; 10 - 25 would be -15 and stops at 0. The last
    // row comes within one of the lowest long long, where careless arithmetic would overflow.
    for (const row& r : {row{2147483647, 45, 2147483647}, row{2147483600, 100, 2147483647}, row{10, -25, 0},
                         row{100, 15, 115}, row{0, -9223372036854775807LL, 0}}) {
        SaveData d;
        d.totalCoins = r.balance;
        mindbend::add_coins(d, r.amount);
        EXPECT_EQ(d.totalCoins, r.expected) << r.balance << " + " << r.amount;
    }
}
