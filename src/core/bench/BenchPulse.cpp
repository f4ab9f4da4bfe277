/*
 * On start, puts the scale at 1 and hands an endless tween to the tween manager; without a manager
 * the scale stays as it was.
 */
#include "src/core/bench/BenchPulse.h"

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace mindbend {

void BenchPulse::start() {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens) return;
    transform().local_scale = {1, 1, 1};
    tweens->scale(transform(), peak, duration).ease(engine::ease::OutBack).loops(-1);
}

}  // namespace mindbend
