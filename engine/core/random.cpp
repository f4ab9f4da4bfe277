/*
 * Draws uniform numbers from one seeded generator, so repeatable results need the same order of
 * calls.
 */
#include "engine/core/random.h"

namespace engine {

int random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float random::range(float lo, float hi) {
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(gen_);
}

}  // namespace engine
