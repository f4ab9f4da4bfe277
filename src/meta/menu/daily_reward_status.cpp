#include "src/meta/menu/daily_reward_status.h"

#include <chrono>

#include "src/core/save/stored_time.h"

namespace mindbend {

bool daily_reward_available(const SaveData& data, const engine::local_time& now) {
    if (data.DR_RewardCollected == -1) return true;
    const auto last = parse_stored_time(data.DR_LastClaimTime);
    if (!last) return true;
    // The whole-day part of (last claim - now) is negative once a full day has gone by.
    return last->utc - now.utc <= -std::chrono::days(1);
}

}  // namespace mindbend
