// A look that a slot or star image takes on: a picture and the colour it is tinted with. Templates write
// a picture ("⭐", {"shape": "rounded"}) or {"sprite": picture, "color": "#RRGGBBAA"}; the colour is white
// when not given, so an emoji shows as drawn.
#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {
class ui_image;
}

namespace mindbend {

struct slot_look {
    engine::picture sprite = engine::picture::solid_color();
    engine::color color = engine::color::white();
};

// Puts the look on an image (nothing for a missing one).
void apply_look(engine::ui_image* image, const slot_look& look);

}  // namespace mindbend

template <>
struct engine::field_codec<mindbend::slot_look> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, mindbend::slot_look& v, const field_context& ctx);
};
