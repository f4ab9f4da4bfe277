/*
 * Picks, from a rule value and the attempt's numbers, where an ad break goes and where the panel
 * animation simply starts. The functions keep no state, so callers supply the counters. Being
 * offline turns every ad off.
 */
#include "src/core/hud/ad_rules.h"

namespace mindbend::ad_rules {

namespace {

bool one_of_1_4_7_10(int n) {
    return n == 1 || n == 4 || n == 7 || n == 10;
}

bool odd(int n) {
    return n % 2 != 0;
}

}  // namespace

// Step A follows the failure counter and step B the level, so both can be ads: v 1, c 3, level 12
// online gives two ad breaks, while offline it gives the animation and nothing.
steps level_failed(int v, int c, int level, bool online) {
    bool a_ad = false;
    switch (v) {
        case 0:
            return {step::animation, step::none};
        case 1:
            a_ad = odd(c) && c <= 10;
            break;
        case 2:
            a_ad = !odd(c) && c <= 10;
            break;
        case 3:
            a_ad = one_of_1_4_7_10(c);
            break;
        case 4:
            return {online ? step::ad_break : step::animation, step::none};
        default:
            return {};
    }
    return {a_ad && online ? step::ad_break : step::animation,
            level >= 11 && online ? step::ad_break : step::none};
}

steps level_complete(int v, int level, bool online) {
    bool a_ad = false;
    switch (v) {
        case 0:
            return {step::animation, step::none};
        case 1:
            a_ad = level <= 10 && odd(level);
            break;
        case 2:
            a_ad = level <= 10 && !odd(level);
            break;
        case 3:
            a_ad = one_of_1_4_7_10(level);
            break;
        case 4:
            return {online ? step::ad_break : step::animation, step::none};
        default:
            return {};
    }
    step b = step::none;
    // Step A needs a level of 10 or lower for its ad, so the two steps never both ask for one.
    if (level >= 11) b = online ? step::ad_break : step::animation;
    return {a_ad && online ? step::ad_break : step::animation, b};
}

bool pause_ad(int v, int k, bool online) {
    if (!online) return false;
    if (v == 1) return odd(k);
    if (v == 2) return !odd(k);
    return false;
}

// The reverse parity of pause_ad: with v 1 online, k 3 shows the ad on the pause and not on the
// way home, while k 0 shows it going home.
bool home_ad(int v, int k, bool online) {
    if (!online) return false;
    if (v == 1) return !odd(k);
    if (v == 2) return odd(k);
    return false;
}

}  // namespace mindbend::ad_rules
