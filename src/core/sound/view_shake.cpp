/*
 * Keeps at most one shake tween per component, held in tween_ so that it can be ended early.
 */
#include "src/core/sound/view_shake.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

namespace mindbend {

void view_shake::shake(float seconds) {
    // Settling first keeps the new shake from starting at a displaced position.
    settle();
    engine::tween_manager* tweens = engine::tween_manager::of(rt());
    if (!tweens) return;
    const float duration = std::clamp(seconds, shortest, longest);
    tween_ = &tweens->shake_position(transform(), duration, strength, 30).unscaled();
}

void view_shake::settle() {
    if (engine::tween* t = tween_.get()) t->kill(true);
    tween_.reset();
}

}  // namespace mindbend
