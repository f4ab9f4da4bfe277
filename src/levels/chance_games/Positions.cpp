/*
 * Checks and loads a pair of object paths, leaving each path to the codec for object handles.
 */
#include "src/levels/chance_games/Positions.h"

namespace {
constexpr const char* keys[] = {"hidePos", "peekPos"};
}

// Returns the first problem found, or an empty string when the value is good.
std::string engine::field_codec<Positions>::check(const json& j, const field_context& ctx) {
    if (!j.is_object()) return "expected {\"hidePos\": path, \"peekPos\": path}, got " + json_kind(j);
    // Unknown keys are looked for before missing ones, so a misspelled "hidPos" is reported by
    // that name and not as a missing "hidePos".
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != keys[0] && it.key() != keys[1]) return "unknown key \"" + it.key() + "\"";
    for (const char* k : keys) {
        if (!j.contains(k)) return std::string("missing \"") + k + "\"";
        if (std::string e = field_codec<handle<object>>::check(j[k], ctx); !e.empty()) return k + (": " + e);
    }
    return "";
}

// Needs a value that `check` has accepted, because both keys are looked up without a test.
void engine::field_codec<Positions>::read(const json& j, Positions& v, const field_context& ctx) {
    field_codec<handle<object>>::read(j["hidePos"], v.hidePos, ctx);
    field_codec<handle<object>>::read(j["peekPos"], v.peekPos, ctx);
}
