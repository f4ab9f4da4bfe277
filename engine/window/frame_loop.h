#pragma once

#include <functional>

namespace engine {

// Runs `frame` once per displayed frame until it returns false, then `done`. On the desktop this
// returns done's result; in the browser the page's animation frames drive the loop, this returns 0 at
// once (so the callbacks must own what they use), and done's result is only printed.
int run_frame_loop(std::function<bool()> frame, std::function<int()> done);

}  // namespace engine
