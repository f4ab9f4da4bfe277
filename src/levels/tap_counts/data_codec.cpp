/*
 * Validates and loads the JSON form of a Data panel; check reports the first problem it meets, and
 * read fills the value.
 */
#include <string>

#include "src/levels/tap_counts/Data.h"

namespace engine {

std::string field_codec<Data>::check(const json& j, const field_context& ctx) {
    if (!j.is_object()) return "expected a panel {\"maxCounter\": n}, got " + json_kind(j);
    for (auto& [key, value] : j.items()) {
        if (key != "maxCounter") return "unknown panel key \"" + key + "\"";
        if (auto e = field_codec<int>::check(value, ctx); !e.empty()) return key + ": " + e;
        // The int check comes first, so this conversion sees a number.
        if (value.get<double>() < 1) return "maxCounter: expected 1 or more";
    }
    return "";
}

void field_codec<Data>::read(const json& j, Data& v, const field_context& ctx) {
    // Resetting first gives an absent `maxCounter`, which check accepts, its default.
    v = {};
    if (j.contains("maxCounter")) field_codec<int>::read(j["maxCounter"], v.maxCounter, ctx);
}

}  // namespace engine
