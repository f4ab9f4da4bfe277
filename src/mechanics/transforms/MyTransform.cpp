/*
 * Validates and reads a pose from JSON. Both check and read accept rotation as a single number or
 * as a vector, so a change to the accepted forms has to be made in both.
 */
#include "src/mechanics/transforms/MyTransform.h"

namespace {

std::string check_rotation(const engine::json& j, const engine::field_context& ctx) {
    if (j.is_number()) return "";
    return engine::field_codec<engine::vec3>::check(j, ctx);
}

}  // namespace

std::string engine::field_codec<MyTransform>::check(const json& j, const field_context& ctx) {
    if (!j.is_object()) return "expected {\"position\", \"rotation\", \"scale\"}, got " + json_kind(j);
    // Stops at the first bad key and puts its name before the message, which shows which part of
    // the pose failed.
    for (const auto& [key, value] : j.items()) {
        std::string error;
        if (key == "position" || key == "scale")
            error = field_codec<vec2>::check(value, ctx);
        else if (key == "rotation")
            error = check_rotation(value, ctx);
        else
            return "unknown key \"" + key + "\" (position, rotation, scale)";
        if (!error.empty()) return key + ": " + error;
    }
    return "";
}

void engine::field_codec<MyTransform>::read(const json& j, MyTransform& v, const field_context& ctx) {
    // Starting from a fresh pose gives omitted keys their defaults, so a missing scale reads as 1,
    // 1 and not as whatever v held before.
    v = MyTransform{};
    if (auto it = j.find("position"); it != j.end()) field_codec<vec2>::read(*it, v.position, ctx);
    if (auto it = j.find("scale"); it != j.end()) field_codec<vec2>::read(*it, v.scale, ctx);
    if (auto it = j.find("rotation"); it != j.end()) {
        if (it->is_number())
            v.rotation = {0, 0, it->get<float>()};
        else
            field_codec<vec3>::read(*it, v.rotation, ctx);
    }
}
