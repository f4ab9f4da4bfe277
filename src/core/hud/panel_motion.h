// The panels' pop-in and pop-out: a panel opens by scaling to its overshoot in 0.25 s (OutSine) and then
// to 1 in 0.25 s (OutBack), and closes by scaling to 0 in 0.3 s (InOutSine). Without a tween manager
// the end state is applied at once.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace mindbend {

inline constexpr engine::vec3 pop_over_scale{1.25f, 1.15f, 1.15f};

void pop_in(engine::transform& t, engine::vec3 over = pop_over_scale);
// `done` runs when the panel has shrunk, while `owner` exists.
void pop_out(engine::transform& t, const engine::tracked* owner, std::function<void()> done);

}  // namespace mindbend
