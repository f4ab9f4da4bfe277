/*
 * Does the time and coin arithmetic of the reward panels; apart from remote_base_reward, the
 * results depend on the arguments alone, with the current time passed in.
 */
#include "src/meta/rewards/reward_time.h"

#include <chrono>
#include <cmath>

#include "src/core/save/stored_time.h"
#include "src/services/analytics/Analytics_Manager.h"

namespace mindbend {

namespace {
constexpr int default_base_reward = 15;
}

span_parts split_span(double seconds) {
    // Truncated toward zero, so every part keeps the span's sign.
    const long long total = static_cast<long long>(seconds);
    span_parts p;
    // 90061 s gives 1 day, 1 hour, 1 minute and 1 second.
    p.days = total / 86400;
    p.hours = static_cast<int>((total / 3600) % 24);
    p.minutes = static_cast<int>((total / 60) % 60);
    p.seconds = static_cast<int>(total % 60);
    return p;
}

int whole_hours_to_midnight(const engine::local_time& now) {
    using namespace std::chrono;
    const auto local = now.utc + minutes(now.offset_minutes);
    // Local 23:30 leaves 30 minutes and so 0 hours; exactly 00:00 counts to the next midnight and
    // gives 24.
    const auto midnight = floor<days>(local) + days(1);
    return static_cast<int>(duration_cast<hours>(midnight - local).count());
}

int grown_amount(int base, int unlocked, int factor) {
    // Base 15, 4 unlocked and factor 1 give 23 / 5 = 4.6, rounded to 5, so 25 coins.
    const double quotient = (2.0 * unlocked + base) * factor / 5.0;
    return 5 * static_cast<int>(std::lround(quotient));
}

int remote_base_reward() {
    const Analytics_Manager* a = Analytics_Manager::Instance.get();
    return a ? a->maineReward_RC_Fetch : default_base_reward;
}

bool cap_unlock_time(std::string& stored, const engine::local_time& now, double period_seconds) {
    if (!parse_stored_time(stored)) return false;
    if (seconds_until(stored, now) <= period_seconds) return false;
    stored = format_stored_time(add_seconds(now, period_seconds));
    return true;
}

}  // namespace mindbend
