/*
 * Checks and decodes one stage object from template JSON. The first function returns an error
 * text, or an empty string for a good value, and the second fills a Level_Data; both hand each key
 * to the codec of its field type.
 */
#include <string>

#include "src/levels/tap_stages/Level_Data.h"

namespace engine {

std::string field_codec<Level_Data>::check(const json& j, const field_context& ctx) {
    if (!j.is_object()) return "expected a stage {\"stage\": path, \"tapsNeed\": n}, got " + json_kind(j);
    for (auto& [key, value] : j.items()) {
        std::string e;
        if (key == "stage")
            e = field_codec<handle<object>>::check(value, ctx);
        else if (key == "tapsNeed")
            e = field_codec<int>::check(value, ctx);
        else
            return "unknown stage key \"" + key + "\"";
        if (!e.empty()) return key + ": " + e;
    }
    // Comes after the loop, so the value has already passed the int codec's check.
    if (j.contains("tapsNeed") && j["tapsNeed"].get<double>() < 0) return "tapsNeed: expected 0 or more";
    return "";
}

void field_codec<Level_Data>::read(const json& j, Level_Data& v, const field_context& ctx) {
    // Resetting first gives a missing key its default, whatever v held before.
    v = {};
    if (j.contains("stage")) field_codec<handle<object>>::read(j["stage"], v.stage, ctx);
    if (j.contains("tapsNeed")) field_codec<int>::read(j["tapsNeed"], v.tapsNeed, ctx);
}

}  // namespace engine
