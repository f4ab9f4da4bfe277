// A UI text label: DejaVu text in its rectangle, aligned, wrapped at spaces when `wrap` is set, broken at
// "\n", with the rich-text tags of rich_text.h when `rich_text` is set. font_size is in canvas units.
// Texts do not catch the pointer unless raycast_target is set.
#pragma once

#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class ui_text : public ui_graphic {
public:
    ui_text() { raycast_target = false; }

    std::string text;
    int font_size = 40;
    text_anchor alignment = text_anchor::upper_left;
    bool bold = false;
    bool wrap = true;
    bool rich_text = true;
    float line_spacing = 1;

    void set_text(const std::string& t) { text = t; }

    // The layout as drawn in the frame given (screen pixels per unit from the frame).
    text_block layout(draw_target& measure, const ui_frame& frame) const;

    void emit(ui_emit_context& ctx) override;
};

}  // namespace engine
