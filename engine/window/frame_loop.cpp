#include "engine/window/frame_loop.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>

// The page may listen: Module.onFirstFrame() after the first frame is drawn, Module.onRunEnded(status)
// when the loop has ended (a script or --frames ran out, or a start-up or scene error).
EM_JS(void, tell_page_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, tell_page_run_ended, (int status), {
    if (Module.onRunEnded) Module.onRunEnded(status);
});
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

struct page_loop {
    std::function<bool()> frame;
    std::function<int()> done;
    bool shown = false;
};

void page_frame(void* arg) {
    auto* loop = static_cast<page_loop*>(arg);
    const bool more = loop->frame();
    if (!loop->shown) {
        loop->shown = true;
        tell_page_first_frame();
    }
    if (more) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<page_loop> owned(loop);
    const int status = owned->done();
    std::printf("mindbend: run ended with status %d\n", status);
    tell_page_run_ended(status);
}

}  // namespace

int run_frame_loop(std::function<bool()> frame, std::function<int()> done) {
    auto* loop = new page_loop{std::move(frame), std::move(done)};
    // 0 frames per second: the browser's animation frames. No simulated infinite loop: it unwinds
    // through the callers, and the exception handlers on the way (C++ exceptions are on) reset the
    // stack pointer, so their locals would be overwritten by the frames to come. The callbacks own what
    // they use instead, and this returns.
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
