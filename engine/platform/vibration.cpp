/*
 * Replays a wait/buzz pattern to tell whether the motor would run at a given time, and totals one
 * pass's buzzing; odd indices buzz and negative entries count as zero in both.
 */
#include "engine/platform/vibration.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool vibration::buzzing_at(double t) const {
    double ms = (t - started) * 1000.0;
    if (ms < 0 || pattern.empty()) return false;
    const std::size_t n = pattern.size();
    std::size_t i = 0;
    // Time of one pass from the repeat index to the end; repeating patterns wrap round it.
    long loop_ms = 0;
    if (repeat >= 0 && static_cast<std::size_t>(repeat) < n)
        for (std::size_t k = static_cast<std::size_t>(repeat); k < n; ++k)
            loop_ms += std::max(0L, pattern[k]);
    for (;;) {
        const double len = static_cast<double>(std::max(0L, pattern[i]));
        if (ms < len) return i % 2 == 1;
        ms -= len;
        if (++i < n) continue;
        // A zero-length loop must stop here, or fmod would divide by zero.
        if (repeat < 0 || static_cast<std::size_t>(repeat) >= n || loop_ms <= 0) return false;
        // With {0, 100, 50, 200} repeating from 2, 620 ms leaves 270, wrapped by 250 to 20:
        // waiting.
        ms = std::fmod(ms, static_cast<double>(loop_ms));
        i = static_cast<std::size_t>(repeat);
    }
}

long vibration::buzz_ms() const {
    long total = 0;
    for (std::size_t i = 1; i < pattern.size(); i += 2) total += std::max(0L, pattern[i]);
    return total;
}

}  // namespace engine
