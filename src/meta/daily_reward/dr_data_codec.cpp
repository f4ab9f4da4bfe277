/*
 * Turns a JSON object into a DR_Data through one table of named members. Checking and reading both
 * look keys up in that table, so they know the same names. Reading reports no errors and skips
 * unknown keys, so it relies on a check that passed.
 */
#include <functional>
#include <string>
#include <vector>

#include "src/meta/daily_reward/DR_Data.h"

namespace engine {

namespace {

struct day_part {
    const char* name;
    std::function<std::string(const json&, const field_context&)> check;
    std::function<void(const json&, DR_Data&, const field_context&)> read;
};

// M is deduced from the member pointer, which picks that member's own field_codec.
template <class M>
day_part part(const char* name, M DR_Data::*member) {
    return {name, [](const json& j, const field_context& ctx) { return field_codec<M>::check(j, ctx); },
            [member](const json& j, DR_Data& v, const field_context& ctx) {
                field_codec<M>::read(j, v.*member, ctx);
            }};
}

const std::vector<day_part>& day_parts() {
    static const std::vector<day_part> parts{
        part("Days", &DR_Data::Days), part("innerImage", &DR_Data::innerImage),
        part("dayText", &DR_Data::dayText), part("rewardvalue", &DR_Data::rewardvalue),
        part("claimed", &DR_Data::claimed)};
    return parts;
}

const day_part* find_part(const std::string& name) {
    for (auto& p : day_parts())
        if (name == p.name) return &p;
    return nullptr;
}

}  // namespace

// An empty result means valid; a nested error gets its key in front, as in "claimed: ...".
std::string field_codec<DR_Data>::check(const json& j, const field_context& ctx) {
    if (!j.is_object()) return "expected a day {\"Days\": path, ...}, got " + json_kind(j);
    for (auto& [key, value] : j.items()) {
        const day_part* p = find_part(key);
        if (!p) return "unknown day key \"" + key + "\"";
        if (auto e = p->check(value, ctx); !e.empty()) return key + ": " + e;
    }
    return "";
}

void field_codec<DR_Data>::read(const json& j, DR_Data& v, const field_context& ctx) {
    // Resetting first gives members whose keys are absent their defaults, not old values.
    v = {};
    for (auto& [key, value] : j.items())
        if (const day_part* p = find_part(key)) p->read(value, v, ctx);
}

}  // namespace engine
