/*
 * Validates and reads the JSON forms of pictures and image paths. Each check() returns an empty
 * string for good input and otherwise a message for the template's author. The matching read()
 * converts without testing again, so it must only see values that check() accepted. Both codecs
 * share the test for image files, and both halves of the picture codec share the shape names.
 */
#include "engine/render/picture_field.h"

#include <filesystem>

#include "engine/core/runtime.h"

namespace engine {

// An empty path passes, as it stands for no image. The error_code overload makes a path that
// cannot be examined count as missing instead of throwing.
std::string check_image_exists(const std::string& path, const field_context& ctx) {
    if (path.empty() || !ctx.rt) return "";
    std::error_code ec;
    std::filesystem::path file = ctx.rt->assets().root() / path;
    if (!std::filesystem::is_regular_file(file, ec))
        return "no image \"" + path + "\" (" + file.string() + ")";
    return "";
}

std::string field_codec<image_path>::check(const json& j, const field_context& ctx) {
    if (!j.is_string()) return "expected an image path, got " + json_kind(j);
    return check_image_exists(j.get<std::string>(), ctx);
}

void field_codec<image_path>::read(const json& j, image_path& v, const field_context&) {
    v = j.get<std::string>();
}

namespace {
// Listed in the error message only, so it has to stay in step with the names shape_kind() accepts.
const char* const shape_names[] = {"solid", "circle", "rounded"};

// Leaves out untouched when the name is unknown.
bool shape_kind(const std::string& name, picture::kind& out) {
    if (name == "solid")
        out = picture::kind::solid;
    else if (name == "circle")
        out = picture::kind::circle;
    else if (name == "rounded")
        out = picture::kind::rounded_rect;
    else
        return false;
    return true;
}
}  // namespace

std::string field_codec<picture>::check(const json& j, const field_context& ctx) {
    if (j.is_string()) return j.get<std::string>().empty() ? "expected emoji glyphs, got empty text" : "";
    if (!j.is_object())
        return "expected emoji text, {\"emoji\": ...}, {\"image\": ...} or {\"shape\": ...}, got " +
               json_kind(j);
    // Requiring exactly one kind lets read() test them in any order, and refuses an object that
    // holds nothing but a corner_radius.
    int kinds = static_cast<int>(j.contains("emoji")) + static_cast<int>(j.contains("image")) +
                static_cast<int>(j.contains("shape"));
    if (kinds != 1) return "a picture names exactly one of \"emoji\", \"image\" or \"shape\"";
    for (auto& [k, v] : j.items()) {
        if (k == "emoji") {
            if (!v.is_string() || v.get<std::string>().empty()) return "emoji: expected glyphs";
        } else if (k == "image") {
            if (!v.is_string()) return "image: expected a resource path";
            if (auto e = check_image_exists(v.get<std::string>(), ctx); !e.empty()) return "image: " + e;
        } else if (k == "shape") {
            picture::kind kind;
            if (!v.is_string() || !shape_kind(v.get<std::string>(), kind)) {
                std::string list;
                for (auto* n : shape_names) list += (list.empty() ? "" : ", ") + std::string(n);
                return "shape: expected one of " + list;
            }
        } else if (k == "corner_radius") {
            // Accepted beside any kind, though read() uses it for rounded shapes only. The limit
            // 0.5 is half the side, where a square turns into a circle.
            if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 0.5f)
                return "corner_radius: expected a number in 0..0.5";
        } else {
            return "unknown picture key \"" + k + "\"";
        }
    }
    return "";
}

void field_codec<picture>::read(const json& j, picture& v, const field_context&) {
    if (j.is_string()) {
        v = picture::emoji(j.get<std::string>());
        return;
    }
    if (j.contains("emoji"))
        v = picture::emoji(j["emoji"].get<std::string>());
    else if (j.contains("image"))
        v = picture::image(j["image"].get<std::string>());
    else {
        // Starts from a default picture so that nothing of the field's earlier value remains. The
        // result of shape_kind() can be ignored because check() has already accepted the name.
        v = picture{};
        shape_kind(j["shape"].get<std::string>(), v.type);
        if (v.type == picture::kind::rounded_rect) v.corner_radius = j.value("corner_radius", 0.2f);
    }
}

}  // namespace engine
