/*
 * Handles a sprite and colour pair: apply_look copies it to an image, and the codec reads it from
 * JSON. Data may give a bare picture value or an object with "sprite" and an optional "color".
 */
#include "src/core/level_selection/slot_look.h"

#include "engine/render/picture_field.h"
#include "engine/ui/ui_image.h"

namespace mindbend {

void apply_look(engine::ui_image* image, const slot_look& look) {
    if (!image) return;
    image->sprite = look.sprite;
    image->color = look.color;
}

}  // namespace mindbend

namespace engine {

namespace {
// The "sprite" key alone decides the form. An object without it is handed whole to the picture
// codec, so {"color": ...} is not treated as a look.
bool is_look_object(const json& j) {
    return j.is_object() && j.contains("sprite");
}
}  // namespace

std::string field_codec<mindbend::slot_look>::check(const json& j, const field_context& ctx) {
    if (!is_look_object(j)) return field_codec<picture>::check(j, ctx);
    for (auto& [key, value] : j.items()) {
        std::string e;
        if (key == "sprite")
            e = field_codec<picture>::check(value, ctx);
        else if (key == "color")
            e = field_codec<color>::check(value, ctx);
        else
            return "unknown look key \"" + key + "\" (a look has \"sprite\" and \"color\")";
        if (!e.empty()) return key + ": " + e;
    }
    return "";
}

void field_codec<mindbend::slot_look>::read(const json& j, mindbend::slot_look& v, const field_context& ctx) {
    // The reset leaves the default colour in place when the data gives none.
    v = {};
    if (!is_look_object(j)) {
        field_codec<picture>::read(j, v.sprite, ctx);
        return;
    }
    // Indexing a const JSON object needs the key to exist; is_look_object has established that for
    // "sprite", and "color" gets its own test.
    field_codec<picture>::read(j["sprite"], v.sprite, ctx);
    if (j.contains("color")) field_codec<color>::read(j["color"], v.color, ctx);
}

}  // namespace engine
