// Vibration: the phone's vibrator as the game asks for it (a buzz of some milliseconds, a pattern, a
// cancel). The request goes to the platform, which keeps and logs it; since a desktop has no motor, the
// main camera's view also gives a short shake so the buzz can be seen. Nothing is kept here: every call
// names the runtime it acts on.
#pragma once

#include <vector>

namespace engine {
class runtime;
}

class Vibration {
public:
    // The length of the plain buzz.
    static constexpr long default_milliseconds = 500;

    static void Vibrate(engine::runtime& rt, long milliseconds);
    static void Vibrate(engine::runtime& rt);
    // pattern: wait, buzz, wait, buzz, ... in milliseconds; repeat: the index to loop from, -1 for once.
    static void Vibrate(engine::runtime& rt, std::vector<long> pattern, int repeat);
    static void Cancel(engine::runtime& rt);
    static bool HasVibrator(engine::runtime& rt);
};
