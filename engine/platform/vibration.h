// A vibration request as a phone's vibrator takes it: a pattern of alternating wait and buzz times in
// milliseconds, played once or repeated from an index until cancelled. The desktop has no motor; the
// platform keeps the request so the game can show it (a small shake of the view).
#pragma once

#include <vector>

namespace engine {

struct vibration {
    std::vector<long> pattern;  // wait, buzz, wait, buzz, ... (ms)
    int repeat = -1;            // index to repeat from; -1: play once
    double started = 0;         // unscaled engine seconds

    // A single buzz of `milliseconds`.
    static vibration buzz(long milliseconds, double at) { return {{0, milliseconds}, -1, at}; }

    // The motor runs at engine time t.
    bool buzzing_at(double t) const;
    // Milliseconds of buzzing in one pass of the pattern.
    long buzz_ms() const;
};

}  // namespace engine
