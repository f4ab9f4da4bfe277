/*
 * Turns weights into a drawn segment and segments into wheel steps, keeping no state.
 */
#include "src/meta/spin_wheel/wheel_draw.h"

namespace mindbend {

std::vector<int> running_sums(const std::vector<int>& weights) {
    std::vector<int> out;
    int sum = 0;
    for (int w : weights) out.push_back(sum += w);
    return out;
}

// With sums 39, 50, 65 a draw of 40 passes 39 and stops at 50: segment 2.
int segment_for(const std::vector<int>& sums, int a, int keep) {
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] >= a) return static_cast<int>(i) + 1;
    return keep;
}

int steps_to_segment(int g) {
    return 2 * g - 1;
}

int steps_back_to_start(int g) {
    return g >= 1 && g <= wheel_segments ? steps_per_turn + 1 - 2 * g : 0;
}

}  // namespace mindbend
