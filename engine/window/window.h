// The game's window: a resizable portrait SDL window with a vsynced renderer, drawn at its full HiDPI
// pixel size. Each frame, pump_events() hands every SDL event to the event handler (input translation
// lives there), closes on quit, reports focus and background changes to the runtime and keeps the
// runtime's screen the portrait part of the drawable: a window wider than 9:16 (landscape, square,
// fullscreen on a monitor) shows the game at 9:16 between bars, so the layout never sees a landscape
// screen. F11 toggles fullscreen. present() shows what the render system drew.
//
// The window attaches its renderer to the runtime's render system while it is open, so it must be
// closed (destroyed) before the runtime.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class runtime;

struct window_options {
    std::string title = "Mindbend";
    int width = 540;  // window points
    int height = 960;
    bool vsync = true;
    std::string icon;  // picture file for the window's icon (PNG or SVG); none when empty or unreadable
};

class window {
public:
    // Null with the reason when no window can be made (no display, no renderer).
    static std::unique_ptr<window> open(runtime& rt, const window_options& options, std::string* error);
    ~window();
    window(const window&) = delete;
    window& operator=(const window&) = delete;

    void set_event_handler(std::function<void(const SDL_Event&)> handler) { handler_ = std::move(handler); }
    void pump_events();
    void present();

    SDL_Window* sdl_window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Screen pixels per mouse-event unit: 1, as the renderer's logical size maps events to screen pixels.
    vec2 pixel_scale() const { return {1, 1}; }
    // The drawable size in pixels, bars included.
    vec2 pixel_size() const;

private:
    window(runtime& rt, SDL_Window* w, SDL_Renderer* r);
    void handle(const SDL_Event& e);
    void toggle_fullscreen();
    void sync_screen();

    runtime& rt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::function<void(const SDL_Event&)> handler_;
};

}  // namespace engine
