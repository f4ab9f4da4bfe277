// The game's random numbers, seeded once per run (--seed for repeatable runs).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class random {
public:
    explicit random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }

    // A whole number in [lo, hi); an empty range (hi <= lo) returns lo.
    int range(int lo, int hi);
    // A number in [lo, hi]; an empty range returns lo.
    float range(float lo, float hi);
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
