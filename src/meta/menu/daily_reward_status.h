// Whether a daily reward can be claimed: the cycle was restarted (DR_RewardCollected -1), or at least a
// whole day has passed since the stored last claim. A last-claim time that cannot be read counts as long
// past, so a damaged record never hides the reward.
#pragma once

#include "engine/core/time.h"
#include "src/core/save/SaveData.h"

namespace mindbend {

bool daily_reward_available(const SaveData& data, const engine::local_time& now);

}  // namespace mindbend
