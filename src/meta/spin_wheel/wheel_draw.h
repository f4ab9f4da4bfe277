// The wheel's arithmetic: the weighted draw of a segment and the 22.5-degree steps that bring a segment
// under the pointer. Segment g (1..8) lies 2g - 1 steps past the start, so 16 steps make a whole turn.
#pragma once

#include <vector>

namespace mindbend {

inline constexpr int wheel_segments = 8;
inline constexpr int steps_per_turn = 16;

// Running sums of the weights.
std::vector<int> running_sums(const std::vector<int>& weights);

// The 1-based position of the first running sum >= a; `keep` when none is.
int segment_for(const std::vector<int>& sums, int a, int keep);

// Steps from the start to segment g: 2g - 1.
int steps_to_segment(int g);

// Steps from segment g back to the start: 17 - 2g for g in 1..8, else 0.
int steps_back_to_start(int g);

}  // namespace mindbend
