// What an input script's `expect right|wrong|complete|failed` line sees: the attempt as the gameplay
// screen knows it. An outcome that can no longer come (a right answer when the level was answered wrong)
// fails at once; one that may still come is pending.
#pragma once

#include "engine/input/script_player.h"

namespace mindbend {

engine::expect_outcome expect_attempt_outcome(engine::expect_kind kind);

}  // namespace mindbend
