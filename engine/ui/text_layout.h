// Text layout: styled spans broken into lines (at line breaks, and at spaces when wrapping inside a
// width; a word wider than the line is cut between characters) and placed by an alignment.
//
// Sizes are in layout units; measuring happens in pixels at `pixels_per_unit`, as the text will be
// drawn, so what fits on screen is what fits here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/render/draw.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

enum class text_anchor {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right,
};

template <>
struct enum_names<text_anchor> {
    static constexpr std::array names{"upper_left",  "upper_center",  "upper_right",
                                      "middle_left", "middle_center", "middle_right",
                                      "lower_left",  "lower_center",  "lower_right"};
};

struct text_run {
    std::string text;
    engine::color color;
    int pixel_size = 0;  // font size to draw with
    bool bold = false;
    ui_rect box;  // in layout units
    int line = 0;
};

struct text_block {
    std::vector<text_run> runs;
    int line_count = 0;
    vec2 size;  // of the text, in layout units
};

struct text_layout_options {
    ui_rect area;
    text_anchor alignment = text_anchor::upper_left;
    bool wrap = true;
    float pixels_per_unit = 1;
    float line_spacing = 1;
};

text_block layout_text(draw_target& measure, const std::vector<rich_span>& spans,
                       const text_layout_options& opt);

}  // namespace engine
