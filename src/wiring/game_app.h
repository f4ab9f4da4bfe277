// The game as a program: builds the runtime with its systems and game types, opens the first scene and
// runs the frame loop until the window closes, the game quits or --frames runs out.
#pragma once

#include "program/options.h"

namespace mindbend {

// Returns the process exit code: 0 on a normal end, non-zero after printing one line with the cause.
int run_game(const options& opts);

}  // namespace mindbend
