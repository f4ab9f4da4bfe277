/*
 * Clamps negative time to 0 and rounds before splitting, so 59.6 s carries over to "01:00" instead
 * of showing "00:60".
 */
#include "src/core/hud/timer_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mindbend {

std::string timer_text(float seconds_left) {
    const double t = std::max(0.0f, seconds_left);
    const long whole = std::lround(t);
    const long minutes = whole / 60;
    const long seconds = whole % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, seconds);
    return text;
}

}  // namespace mindbend
