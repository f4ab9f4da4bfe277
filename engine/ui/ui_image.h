// A UI image: a picture (solid colour, emoji, PNG or shape) stretched over its rectangle and tinted by
// its colour, shown whole or filled part-way (horizontal, vertical or radial 360) by fill_amount.
#pragma once

#include <array>

#include "engine/render/draw.h"
#include "engine/ui/ui_fill.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class image_type { simple, filled };

template <>
struct enum_names<image_type> {
    static constexpr std::array names{"simple", "filled"};
};

class ui_image : public ui_graphic {
public:
    picture sprite = picture::solid_color();
    engine::image_type image_type = engine::image_type::simple;
    engine::fill_method fill_method = engine::fill_method::horizontal;
    int fill_origin = 0;
    float fill_amount = 1;
    bool fill_clockwise = true;
    bool preserve_aspect = false;  // fit the picture inside the rectangle instead of stretching it

    void set_fill_amount(float amount);

    void emit(ui_emit_context& ctx) override;
};

}  // namespace engine
