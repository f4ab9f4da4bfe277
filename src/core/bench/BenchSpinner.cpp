/*
 * Adds speed times frame time to the rotation, so the turn rate does not depend on the frame rate.
 */
#include "src/core/bench/BenchSpinner.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace mindbend {

void BenchSpinner::update() {
    transform().local_rotation += degrees_per_second * static_cast<float>(rt().time().delta);
}

}  // namespace mindbend
