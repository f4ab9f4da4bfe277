// Toast messages: a short line of text in a dark, rounded pill near the bottom of the screen that shows
// for a couple of seconds and fades. The platform keeps the message; toast_view draws it in screen space
// above every canvas.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {

struct toast_message {
    std::string text;
    double shown_at = 0;  // unscaled engine seconds
    double seconds = 2;

    bool visible_at(double t) const { return t >= shown_at && t < shown_at + seconds; }
    // 0..1: fades in and out at the ends.
    float opacity_at(double t) const;
};

// How a toast looks, in canvas pixels (1080 x 1920 design space).
struct toast_style {
    text_style text{40, false};
    float max_text_width = 860;
    float padding_x = 48, padding_y = 28;
    float line_spacing = 1.15f;  // of the text height
    float max_corner = 52;       // corner radius cap: a pill for one line, rounded corners for more
    float bottom_margin = 220;   // from the bottom edge (plus the safe-area inset)
    color background{0.13f, 0.13f, 0.13f, 0.9f};
    color foreground = color::white();
    int sorting_order = 32000;  // above every canvas
};

// Splits text into lines no wider than max_width (a word longer than that keeps a line of its own).
std::vector<std::string> wrap_text(std::string_view text, float max_width, const text_style& style,
                                   draw_target& target);

// Emits the pill and the text of a message at time t; bottom_inset is the safe-area inset in canvas pixels.
void draw_toast(const toast_message& message, double t, const toast_style& style, float bottom_inset,
                draw_target& target);

class toast_view : public drawable {
public:
    void draw(draw_target& target) override;
};

}  // namespace engine
