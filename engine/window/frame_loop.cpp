#include "engine/window/frame_loop.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

struct page_loop {
    std::function<bool()> frame;
    std::function<int()> done;
};

void page_frame(void* arg) {
    auto* loop = static_cast<page_loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<page_loop> owned(loop);
    const int status = owned->done();
    std::printf("mindbend: run ended with status %d\n", status);
}

}  // namespace

int run_frame_loop(std::function<bool()> frame, std::function<int()> done) {
    auto* loop = new page_loop{std::move(frame), std::move(done)};
    // 0 frames per second: the browser's animation frames. No simulated infinite loop: the page's
    // C++ exception support restores the stack pointer when that unwinds, so the caller's locals would
    // be overwritten by the frames to come. The callbacks own what they use, and this returns.
    emscripten_set_main_loop_arg(page_frame, loop, 0, 0);
    return 0;
}
#else
int run_frame_loop(std::function<bool()> frame, std::function<int()> done) {
    while (frame()) {
    }
    return done();
}
#endif

}  // namespace engine
