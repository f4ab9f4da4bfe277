/*
 * Checks on every update whether all `spots` are held at once, each by a finger of its own.
 */
#include "src/levels/lategame/HoldTogether.h"

#include <algorithm>

#include "src/levels/common/TouchEvents.h"

bool HoldTogether::all_held() const {
    // Without this, an empty list would pass the loop and win at once.
    if (spots.empty()) return false;
    std::vector<int> fingers;
    for (const auto& s : spots) {
        const TouchEvents* spot = s.get();
        if (!spot || spot->held_fingers().empty()) return false;
        // Looks for a finger that no earlier spot has claimed.
        const auto fresh = std::find_if(spot->held_fingers().begin(), spot->held_fingers().end(), [&](int f) {
            return std::find(fingers.begin(), fingers.end(), f) == fingers.end();
        });
        if (fresh == spot->held_fingers().end()) return false;
        fingers.push_back(*fresh);
    }
    return true;
}

void HoldTogether::update() {
    if (all_held()) AnswerRight();
}
