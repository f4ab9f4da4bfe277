/*
 * Pairs each benchmark component and its tunable members with the strings that scenes use, so
 * changing a string breaks scenes written with the old one.
 */
#include "src/core/bench/bench_types.h"

#include "src/core/bench/BenchPulse.h"
#include "src/core/bench/BenchSpinner.h"

namespace mindbend {

void register_bench_types(engine::registry& types) {
    types.add<BenchSpinner>("BenchSpinner").field("degrees_per_second", &BenchSpinner::degrees_per_second);
    types.add<BenchPulse>("BenchPulse")
        .field("peak", &BenchPulse::peak)
        .field("duration", &BenchPulse::duration);
}

}  // namespace mindbend
