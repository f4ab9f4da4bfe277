// Registers the benchmark scene's component types, so scenes can name them.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_bench_types(engine::registry& types);

}  // namespace mindbend
