/*
 * Opens the SDL window and its renderer, passes SDL events on and keeps the runtime's screen in
 * step with the drawable. open creates the SDL objects and hands them to the constructor, which
 * sets the screen size before it attaches the renderer to the render system; the destructor
 * releases them. Each frame needs pump_events before the drawing and present after it. Resizes,
 * fullscreen toggles and every pump all end in sync_screen, which does nothing when the size is
 * unchanged.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace engine {

std::unique_ptr<window> window::open(runtime& rt, const window_options& options, std::string* error) {
    // Reads SDL's last error at once, so it has to run before any clean-up call that could replace
    // the message. The error pointer may be null.
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + SDL_GetError();
        return std::unique_ptr<window>();
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no video");
    SDL_Window* w =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        std::unique_ptr<window> none = fail("no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return none;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags);
    // Without an accelerated renderer the software one is tried, and it is not asked for vsync.
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::unique_ptr<window> none = fail("no renderer");
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return none;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (!options.icon.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.icon.c_str())) {
            SDL_SetWindowIcon(w, icon);
            // SDL has made its own copy of the icon by now, so the surface can go. A picture that
            // fails to load is only a warning, and the window still opens.
            SDL_FreeSurface(icon);
        } else {
            rt.log().warn("window icon " + options.icon + " not loaded: " + IMG_GetError());
        }
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<window>(new window(rt, w, r));
}

window::window(runtime& rt, SDL_Window* w, SDL_Renderer* r) : rt_(rt), window_(w), renderer_(r) {
    sync_screen();
    if (render_system* rs = render_system::of(rt_)) rs->attach_window(renderer_);
}

window::~window() {
    // Detaching comes first, so that the render system is not left holding a destroyed renderer.
    // The renderer then goes before the window it draws into.
    if (render_system* rs = render_system::of(rt_)) rs->attach_window(nullptr);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

vec2 window::pixel_size() const {
    // The zeros remain if SDL cannot report a size, and sync_screen then treats the window as
    // minimised.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// An output of 1920 by 1080 is wider than 9:16, so w becomes 1080 * 9 / 16 = 607, rounded down,
// and the rest turns into bars. One of 540 by 1200 is narrower and is used whole.
void window::sync_screen() {
    vec2 px = pixel_size();
    int w = static_cast<int>(px.x), h = static_cast<int>(px.y);
    if (w <= 0 || h <= 0) return;  // minimised
    // Wider than 9:16: the game keeps a 9:16 column and the rest are bars. The logical size also maps
    // mouse events to these screen pixels.
    if (w * 16 > h * 9) w = std::max(1, h * 9 / 16);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (lw != w || lh != h) SDL_RenderSetLogicalSize(renderer_, w, h);
    screen_info& s = rt_.screen();
    if (s.width == w && s.height == h) return;
    // A safe area that covered the whole old screen covers the whole new one.
    bool full = s.safe_x == 0 && s.safe_y == 0 && s.safe_width == static_cast<float>(s.width) &&
                s.safe_height == static_cast<float>(s.height);
    // The old size may be overwritten only now, because the test for a full safe area compares
    // against it.
    s.width = w;
    s.height = h;
    if (full) {
        s.safe_width = static_cast<float>(w);
        s.safe_height = static_cast<float>(h);
    }
}

void window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            rt_.request_quit();
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, or holding F11 would flip the mode back and forth.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) toggle_fullscreen();
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            rt_.send_application_pause(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            rt_.send_application_pause(false);
            break;
        case SDL_WINDOWEVENT:
            // The event names its window, and those of other windows must not change this one's
            // focus or size.
            if (e.window.windowID != SDL_GetWindowID(window_)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    rt_.send_application_focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    rt_.send_application_focus(false);
                    break;
                // SDL can send both events for one resize; the second call then finds nothing to
                // change.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    sync_screen();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void window::toggle_fullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        rt_.log().warn(std::string("fullscreen: ") + SDL_GetError());
    // Syncs at once instead of waiting for the resize event. After a failed switch the size is the
    // same and nothing happens.
    sync_screen();
}

void window::pump_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window reacts first, so after a resize the handler already sees the new screen size.
        handle(e);
        if (handler_) handler_(e);
    }
    // Catches a size change that no event in this batch reported.
    sync_screen();
}

void window::present() {
    // With vsync on, this call usually waits for the display, which paces the frame loop.
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
