/*
 * Reads a LevelsUI slot from a JSON object by way of a table with one entry per member. Both check
 * and read look each key up in that table and pass its value to the codec of the member's own
 * type, so supporting a new key takes one more table line.
 */
#include <functional>
#include <string>
#include <vector>

#include "src/core/level_selection/LevelsUI.h"

namespace engine {

namespace {

// `check` returns an error text, empty when the value is fine; `read` stores into the given slot.
struct slot_part {
    const char* name;
    std::function<std::string(const json&, const field_context&)> check;
    std::function<void(const json&, LevelsUI&, const field_context&)> read;
};

// M is deduced from the member pointer, which picks the matching field_codec at compile time while
// all entries share one type.
template <class M>
slot_part part(const char* name, M LevelsUI::*member) {
    return {name, [](const json& j, const field_context& ctx) { return field_codec<M>::check(j, ctx); },
            [member](const json& j, LevelsUI& v, const field_context& ctx) {
                field_codec<M>::read(j, v.*member, ctx);
            }};
}

const std::vector<slot_part>& slot_parts() {
    // Built once on first use and never changed, so the pointers find_part returns stay valid.
    static const std::vector<slot_part> parts{part("levelNo", &LevelsUI::levelNo),
                                              part("levelBtn", &LevelsUI::levelBtn),
                                              part("levelStatusIcon", &LevelsUI::levelStatusIcon),
                                              part("lockSprite", &LevelsUI::lockSprite),
                                              part("stars", &LevelsUI::stars),
                                              part("levelNoTxt", &LevelsUI::levelNoTxt),
                                              part("btnAnimation", &LevelsUI::btnAnimation)};
    return parts;
}

const slot_part* find_part(const std::string& name) {
    for (auto& p : slot_parts())
        if (name == p.name) return &p;
    return nullptr;
}

}  // namespace

std::string field_codec<LevelsUI>::check(const json& j, const field_context& ctx) {
    if (!j.is_object()) return "expected a slot {\"levelBtn\": path, ...}, got " + json_kind(j);
    for (auto& [key, value] : j.items()) {
        const slot_part* p = find_part(key);
        if (!p) return "unknown slot key \"" + key + "\"";
        // Prefixes the key, so an error deep in a slot names the part it came from.
        if (auto e = p->check(value, ctx); !e.empty()) return key + ": " + e;
    }
    return "";
}

void field_codec<LevelsUI>::read(const json& j, LevelsUI& v, const field_context& ctx) {
    // Clears the slot first, so a part whose key is absent ends up empty instead of keeping an old
    // value.
    v = {};
    for (auto& [key, value] : j.items())
        if (const slot_part* p = find_part(key)) p->read(value, v, ctx);
}

}  // namespace engine
