// The interstitial rules of the gameplay screen, table by table: rule value x level x counter x online.
#include "src/core/hud/ad_rules.h"

#include <gtest/gtest.h>

namespace {

using mindbend::ad_rules::step;
using mindbend::ad_rules::steps;
constexpr step none = step::none;
constexpr step anim = step::animation;
constexpr step ad = step::ad_break;

struct failed_case {
    int v, c, level;
    bool online;
    steps expected;
};

TEST(level_failed_rule, follows_its_table) {
    const failed_case cases[] = {
        {0, 1, 5, true, {anim, none}},
        {0, 1, 12, true, {anim, none}},
        // 1: odd counters up to 10, plus a break from level 11 on.
        {1, 1, 5, true, {ad, none}},
        {1, 2, 5, true, {anim, none}},
        {1, 9, 5, true, {ad, none}},
        {1, 11, 5, true, {anim, none}},
        {1, 1, 5, false, {anim, none}},
        {1, 2, 12, true, {anim, ad}},
        {1, 1, 12, true, {ad, ad}},
        {1, 1, 11, false, {anim, none}},
        // 2: even counters up to 10.
        {2, 2, 5, true, {ad, none}},
        {2, 1, 5, true, {anim, none}},
        {2, 10, 10, true, {ad, none}},
        {2, 12, 10, true, {anim, none}},
        {2, 3, 11, true, {anim, ad}},
        // 3: counters 1, 4, 7 and 10 only.
        {3, 1, 3, true, {ad, none}},
        {3, 4, 3, true, {ad, none}},
        {3, 7, 3, true, {ad, none}},
        {3, 10, 3, true, {ad, none}},
        {3, 2, 3, true, {anim, none}},
        {3, 13, 3, true, {anim, none}},
        {3, 5, 20, true, {anim, ad}},
        // 4: always online, never offline, no second step.
        {4, 2, 50, true, {ad, none}},
        {4, 2, 50, false, {anim, none}},
        // Any other value shows the panel without its animation.
        {5, 1, 5, true, {none, none}},
        {-1, 1, 12, true, {none, none}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(mindbend::ad_rules::level_failed(k.v, k.c, k.level, k.online), k.expected)
            << "v " << k.v << ", c " << k.c << ", level " << k.level << (k.online ? ", online" : ", offline");
}

struct complete_case {
    int v, level;
    bool online;
    steps expected;
};

TEST(level_complete_rule, follows_its_table) {
    const complete_case cases[] = {
        {0, 1, true, {anim, none}},
        {0, 12, true, {anim, none}},
        // 1: odd levels up to 10; from 11 on a celebration and then a break (offline: twice).
        {1, 1, true, {ad, none}},
        {1, 9, true, {ad, none}},
        {1, 2, true, {anim, none}},
        {1, 1, false, {anim, none}},
        {1, 11, true, {anim, ad}},
        {1, 11, false, {anim, anim}},
        // 2: even levels up to 10.
        {2, 2, true, {ad, none}},
        {2, 10, true, {ad, none}},
        {2, 10, false, {anim, none}},
        {2, 3, true, {anim, none}},
        {2, 12, true, {anim, ad}},
        // 3: levels 1, 4, 7 and 10.
        {3, 1, true, {ad, none}},
        {3, 4, true, {ad, none}},
        {3, 7, true, {ad, none}},
        {3, 10, true, {ad, none}},
        {3, 5, true, {anim, none}},
        {3, 13, true, {anim, ad}},
        {3, 13, false, {anim, anim}},
        {4, 3, true, {ad, none}},
        {4, 30, false, {anim, none}},
        {7, 3, true, {none, none}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(mindbend::ad_rules::level_complete(k.v, k.level, k.online), k.expected)
            << "v " << k.v << ", level " << k.level << (k.online ? ", online" : ", offline");
}

struct pause_case {
    int v, k;
    bool online, pause_ad, home_ad;
};

// The home ad falls on exactly the pauses where the pause itself showed none.
TEST(pause_and_home_rules, alternate_between_odd_and_even_pauses) {
    const pause_case cases[] = {
        {1, 1, true, true, false},   {1, 2, true, false, true},   {1, 3, true, true, false},
        {2, 1, true, false, true},   {2, 2, true, true, false},   {2, 4, true, true, false},
        {1, 2, false, false, false}, {2, 1, false, false, false}, {0, 1, true, false, false},
        {0, 2, true, false, false},  {3, 1, true, false, false},  {3, 2, true, false, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(mindbend::ad_rules::pause_ad(k.v, k.k, k.online), k.pause_ad)
            << "pause, v " << k.v << ", k " << k.k << (k.online ? ", online" : ", offline");
        EXPECT_EQ(mindbend::ad_rules::home_ad(k.v, k.k, k.online), k.home_ad)
            << "home, v " << k.v << ", k " << k.k << (k.online ? ", online" : ", offline");
    }
}

}  // namespace
