#pragma once

#include <functional>

namespace engine {

// Runs `frame` once per displayed frame until it returns false, then `done`. On the desktop this
// returns done's result; in the browser the page's animation frames drive the loop, this returns at
// once without running anything further, and done's result is only logged.
int run_frame_loop(std::function<bool()> frame, std::function<int()> done);

}  // namespace engine
