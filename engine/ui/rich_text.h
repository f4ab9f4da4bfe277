// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA> (or a colour name), <b>, <size=N> (or N%)
// and their closers, nested freely. A tag left open lasts to the end; anything that is not a well-formed
// known tag (a bad colour, a closer with nothing open, <i>) stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct rich_span {
    std::string text;
    engine::color color;
    float size = 0;
    bool bold = false;

    bool operator==(const rich_span&) const = default;
};

// The text cut into runs of one style. A tag's colour keeps the base colour's alpha as a factor, so a
// fading text fades its coloured words too.
std::vector<rich_span> parse_rich_text(std::string_view text, color base_color, float base_size,
                                       bool base_bold);

// The text without markup, as it would show.
std::string strip_rich_text(std::string_view text);

}  // namespace engine
