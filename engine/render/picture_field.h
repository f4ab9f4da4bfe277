// Template forms of pictures. A picture field reads "🍎" (emoji glyphs), {"emoji": "🍎"},
// {"image": "Sprites/Star.png"} or {"shape": "solid" | "circle" | "rounded", "corner_radius": 0.2}.
// An image_path field reads a PNG's resource path; both fail to load when the PNG is not there.
#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/render/draw.h"

namespace engine {

// A PNG by resource path under the asset folder ("Sprites/Star.png"); empty for none.
struct image_path : std::string {
    using std::string::string;
    image_path() = default;
    image_path(std::string s) : std::string(std::move(s)) {}
};

// "" when the image exists under the asset folder of ctx's runtime (or when there is no runtime to ask).
std::string check_image_exists(const std::string& path, const field_context& ctx);

template <>
struct field_codec<image_path> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, image_path& v, const field_context& ctx);
};

template <>
struct field_codec<picture> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, picture& v, const field_context& ctx);
};

}  // namespace engine
