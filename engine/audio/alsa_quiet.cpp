#include "engine/audio/alsa_quiet.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

namespace {

extern "C" void drop_alsa_message(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_alsa_diagnostics() {
#ifdef __EMSCRIPTEN__
    // The page's audio goes through the browser: there is no ALSA to quieten.
    (void)drop_alsa_message;
#else
    // The library SDL itself loads for its ALSA driver; the handle stays open for the process's life, as
    // SDL's does.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using set_handler = int (*)(handler);
    if (auto set = reinterpret_cast<set_handler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(drop_alsa_message);
#endif
}

}  // namespace engine
