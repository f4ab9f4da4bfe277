/*
 * Turns JSON template files into checked node trees and resolves the object paths written in them.
 * load_template answers from its cache or parses the file, has template_loader expand it
 * recursively (splicing in included files), validates the finished tree and only then caches it.
 * Each field remembers the file that wrote it and how many levels up that file's root lies;
 * template_paths and template_scope turn that count back into the node where its paths start. A
 * failure travels up the recursion as false, with the first message kept in the loader.
 */
#include "engine/core/templates.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "engine/core/registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The names of a slash-separated path, without empty and "." parts.
std::vector<std::string_view> path_parts(std::string_view path) {
    // The parts are views into the caller's text, which must outlive them. "A//./B/" gives "A" and
    // "B"; "" and "." give no parts, so both resolve to the base itself.
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".") parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Among siblings of the same name the first one wins, so a later twin cannot be reached by path.
// The pointer goes into the list and is good only while the list does not change.
const template_node* child_named(const std::vector<template_node>& list, std::string_view name) {
    for (auto& n : list)
        if (n.name == name) return &n;
    return nullptr;
}

std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Callers index elements 0 and 1 right after this test, so the size bounds matter as much as the
// element type.
bool is_vec(const json& j) {
    return j.is_array() && j.size() >= 2 && j.size() <= 3 &&
           std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); });
}

// Box2D and the renderer need finite transforms: every number within the float range.
bool is_finite_vec(const json& j) {
    // Does not look at the length and is true for an empty list, so is_vec has to come first.
    return std::all_of(j.begin(), j.end(), [](const json& e) { return is_float_number(e); });
}

}  // namespace

// ---- paths ----

template_paths::template_paths(const template_resource& t) : t_(t) {
    // The tables store the addresses of the template's own nodes: the template must outlive this
    // object, and its node lists must not grow or move meanwhile.
    for (auto& r : t.roots) add(r, nullptr, r.name);
}

void template_paths::add(const template_node& n, const template_node* parent, const std::string& path) {
    // A root is entered with a null parent, which is how base steps from a root to the scene
    // level.
    parent_[&n] = parent;
    nodes_.emplace_back(&n, path);
    for (auto& c : n.children) add(c, &n, path + "/" + c.name);
}

const template_node* template_paths::base(const template_node& n, int up) const {
    const template_node* at = &n;
    // For the node "Level/Panel/Button", up 0 is the node itself, 2 is "Level" and 3 is null, the
    // level above the roots. The loop stops at null, so a larger count gives null too.
    for (int i = 0; i < up && at; ++i) {
        auto it = parent_.find(at);
        at = it == parent_.end() ? nullptr : it->second;
    }
    return at;
}

const template_node* template_paths::resolve(const template_node* base, std::string_view path) const {
    auto parts = path_parts(path);
    const template_node* at = base;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A null base is allowed for the first name only, which is then looked up among the roots:
        // "Canvas/Panel" finds "Canvas" in the roots and "Panel" in its children. With no names at
        // all the base comes back unchanged, null included.
        at = at ? child_named(at->children, parts[i]) : (i == 0 ? child_named(t_.roots, parts[i]) : nullptr);
        if (!at) return nullptr;
    }
    return at;
}

std::optional<std::vector<const type_info*>> template_scope::types_at(std::string_view path) const {
    const template_node* n = paths_.resolve(base_, path);
    // No value means there is no object at the path; an empty list means the object exists but has
    // no components.
    if (!n) return std::nullopt;
    std::vector<const type_info*> out;
    for (auto& c : n->components) out.push_back(c.type);
    return out;
}

object* template_scope::object_at(std::string_view path) const {
    // During validation no objects exist yet and built_ is null, so paths can then be checked only
    // through types_at.
    if (!built_) return nullptr;
    const template_node* n = paths_.resolve(base_, path);
    if (!n) return nullptr;
    auto it = built_->find(n);
    return it == built_->end() ? nullptr : it->second;
}

// ---- loading ----

// Expands one template file (and the prefabs it includes) into nodes. Every step returns false after
// recording the first error.
struct template_loader {
    resources& res;
    const registry& types;
    // Refers to the store inside resources, so files parsed for an include outlive this load and
    // serve later ones.
    std::map<std::string, json, std::less<>>& raw;
    // The files being expanded right now, outermost first, starting with the requested one.
    std::vector<std::string> include_stack;
    std::string error;
    // The file whose parsed text belongs to this load alone (not kept for other includes): its field
    // values are moved into the components instead of copied.
    std::string owned_file;

    // Returns false so that callers can report and leave in one statement. Only the first message
    // is kept, as it is the one nearest the cause; an empty obj drops the middle part, giving
    // "file: what".
    bool fail(const std::string& file, const std::string& obj, const std::string& what) {
        if (error.empty()) error = file + (obj.empty() ? "" : ": " + obj) + ": " + what;
        return false;
    }

    std::optional<json> parse_file(const std::string& path) {
        std::string err;
        auto text = read_file(res.file_of(path), &err);
        if (!text) {
            fail(path, "", err);
            return std::nullopt;
        }
        auto j = parse_json_text(*text, &err, /*allow_comments=*/true);
        if (!j) fail(path, "", err);
        return j;
    }

    // A file as parsed, kept for every later include of it.
    const json* raw_file(const std::string& path) {
        // Map entries stay in place when others are added, so the pointer holds while nested
        // includes store more files. A file that fails to parse is not stored, and the next
        // include of it reads it again.
        if (auto it = raw.find(path); it != raw.end()) return &it->second;
        auto j = parse_file(path);
        return j ? &(raw[path] = std::move(*j)) : nullptr;
    }

    // Writes only the keys that are present. On a plain node the others keep their defaults; after
    // an include they keep the prefab's values, so a prefab's layer 3 survives unless the
    // including node names a layer.
    bool apply_common_keys(const json& j, template_node& n, const std::string& file, const std::string& obj) {
        if (j.contains("name")) {
            if (!j["name"].is_string()) return fail(file, obj, "name: expected text");
            n.name = j["name"].get<std::string>();
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) return fail(file, obj, "tag: expected text");
            n.tag = j["tag"].get<std::string>();
        }
        if (j.contains("layer")) {
            if (!j["layer"].is_number_integer()) return fail(file, obj, "layer: expected a whole number");
            n.layer = j["layer"].get<int>();
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return fail(file, obj, "active: expected true or false");
            n.active = j["active"].get<bool>();
        }
        if (j.contains("position")) {
            const json& p = j["position"];
            if (!is_vec(p)) return fail(file, obj, "position: expected [x, y] or [x, y, z]");
            if (!is_finite_vec(p)) return fail(file, obj, "position: number out of range");
            // Two numbers set z to 0 rather than keeping the earlier z: [2, 5] over a prefab at z
            // 7 gives {2, 5, 0}.
            n.position = {p[0].get<float>(), p[1].get<float>(), p.size() > 2 ? p[2].get<float>() : 0.0f};
        }
        if (j.contains("rotation")) {
            if (!j["rotation"].is_number()) return fail(file, obj, "rotation: expected degrees");
            if (!is_float_number(j["rotation"])) return fail(file, obj, "rotation: number out of range");
            n.rotation = j["rotation"].get<float>();
        }
        if (j.contains("scale")) {
            const json& s = j["scale"];
            if (s.is_number()) {
                if (!is_float_number(s)) return fail(file, obj, "scale: number out of range");
                // A single number scales x and y and leaves z at 1, so 2 gives {2, 2, 1}.
                n.scale = {s.get<float>(), s.get<float>(), 1};
            } else {
                if (!is_vec(s)) return fail(file, obj, "scale: expected a number, [x, y] or [x, y, z]");
                if (!is_finite_vec(s)) return fail(file, obj, "scale: number out of range");
                n.scale = {s[0].get<float>(), s[1].get<float>(), s.size() > 2 ? s[2].get<float>() : 1.0f};
            }
        }
        return true;
    }

    // Sets fields (and the "enabled" flag) of a component from `values`, written in `file` with paths
    // starting `up` levels above the component's object.
    bool set_fields(template_component& tc, const json& values, const std::string& file,
                    const std::string& obj, int up, std::string_view skip = {}) {
        for (auto& [key, value] : values.items()) {
            // For a component's own entry the skipped key is "type", which selects the type and is
            // not a field. Overrides pass no key to skip.
            if (!skip.empty() && key == skip) continue;
            // The flag is stored on the component and not among the fields, so validate never
            // looks it up as a field.
            if (key == "enabled") {
                if (!value.is_boolean())
                    return fail(file, obj, tc.type->name + ".enabled: expected true or false");
                tc.enabled = value.get<bool>();
                continue;
            }
            // Moving empties the values in the parsed document, so this is right only for a file
            // walked once. The owned file sits at the bottom of include_stack, which stops it from
            // being included again under the same path. Values from the shared store are copied to
            // keep that store whole.
            if (file == owned_file)
                tc.fields[key] = std::move(const_cast<json&>(value));  // read once, never again
            else
                tc.fields[key] = value;
            // Value and origin are replaced together. After an override the paths in that field
            // start at the including file's root, while untouched fields still start at the
            // prefab's.
            tc.origins[key] = {file, up};
        }
        return true;
    }

    bool read_component(const json& c, const std::string& file, const std::string& obj, int depth,
                        template_component& tc) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return fail(file, obj, "component: expected {\"type\": \"...\", fields...}");
        std::string type_name = c["type"].get<std::string>();
        tc.type = types.find(type_name);
        if (!tc.type) return fail(file, obj, "unknown component type \"" + type_name + "\"");
        // Refusing such a type here means that an expanded tree holds only components whose type
        // has a create function.
        if (!tc.type->create)
            return fail(file, obj, "component type \"" + type_name + "\" cannot be created");
        tc.source = file;
        return set_fields(tc, c, file, obj, depth, "type");
    }

    // Appends to what the node already has: after an include the prefab's components and children
    // come first and the ones added by the including node follow.
    bool read_lists(const json& j, template_node& n, const std::string& file, const std::string& obj,
                    int depth) {
        if (j.contains("components")) {
            if (!j["components"].is_array()) return fail(file, obj, "components: expected a list");
            for (auto& c : j["components"]) {
                template_component tc;
                if (!read_component(c, file, obj, depth, tc)) return false;
                n.components.push_back(std::move(tc));
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) return fail(file, obj, "children: expected a list");
            for (auto& c : j["children"]) {
                template_node child;
                // A child lies one level further below the file's base, so its fields need one
                // more step up to reach it.
                if (!expand(c, file, obj, depth + 1, child)) return false;
                n.children.push_back(std::move(child));
            }
        }
        return true;
    }

    // One node of `file` at `depth` levels below the file's base (0 for the root of a single-root file,
    // 1 for the roots of a scene).
    bool expand(const json& j, const std::string& file, const std::string& parent_path, int depth,
                template_node& n) {
        if (!j.is_object()) return fail(file, parent_path, "expected an object node");
        // The name is read early so that messages can use it. One of the wrong type counts as
        // "Object" here, and apply_common_keys reports it afterwards.
        std::string own_name =
            j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Object";
        std::string obj = join(parent_path, own_name);
        // A new node key needs an entry here besides the code that reads it, or files using it are
        // refused.
        constexpr std::array<std::string_view, 11> keys{"name",     "tag",      "layer", "active",
                                                        "position", "rotation", "scale", "components",
                                                        "children", "include",  "set"};
        for (auto& [k, v] : j.items())
            if (std::find(keys.begin(), keys.end(), k) == keys.end())
                return fail(file, obj, "unknown key \"" + k + "\"");
        if (j.contains("include")) {
            if (!j["include"].is_string()) return fail(file, obj, "include: expected a resource path");
            std::string inc = j["include"].get<std::string>();
            // If A includes B and B includes A, the stack holds A and B when A comes up again, and
            // the message reads "A -> B -> A". Entries are popped after expansion, so the same
            // prefab may appear several times side by side.
            if (std::find(include_stack.begin(), include_stack.end(), inc) != include_stack.end()) {
                std::string chain;
                for (auto& s : include_stack) chain += s + " -> ";
                return fail(file, obj, "include cycle: " + chain + inc);
            }
            if (!res.exists(inc)) return fail(file, obj, "include \"" + inc + "\" not found");
            const json* included = raw_file(inc);
            if (!included) return false;
            include_stack.push_back(inc);
            // The included file starts afresh at depth 0 with an empty object path, because its
            // own paths begin at its own root. A scene file cannot be included: expand does not
            // know its "scene" key.
            bool ok = expand(*included, inc, "", 0, n);
            include_stack.pop_back();
            if (!ok) return false;
            // Without a name of its own the node takes the prefab's, which is known only after the
            // expansion; later messages use it.
            if (!j.contains("name")) obj = join(parent_path, n.name);
            if (!apply_common_keys(j, n, file, obj)) return false;
            // Runs after the prefab is complete and before read_lists, so "set" reaches the
            // prefab's components and children but not those added by this same node.
            if (j.contains("set") && !apply_overrides(j["set"], n, file, obj, depth)) return false;
        } else {
            if (j.contains("set")) return fail(file, obj, "\"set\" needs an \"include\"");
            if (!apply_common_keys(j, n, file, obj)) return false;
        }
        return read_lists(j, n, file, obj, depth);
    }

    bool apply_overrides(const json& set, template_node& n, const std::string& file, const std::string& obj,
                         int depth) {
        if (!set.is_object()) return fail(file, obj, "set: expected {\"Type\" or \"Path:Type\": {fields}}");
        for (auto& [key, values] : set.items()) {
            // Splits at the last colon: "Panel/Title:label" gives the path "Panel/Title" and the
            // type "label". Without a colon the whole key is the type and the target is the
            // included root.
            auto colon = key.rfind(':');
            std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
            std::string type_name = colon == std::string::npos ? key : key.substr(colon + 1);
            template_node* target = &n;
            auto parts = path_parts(path);
            for (auto part : parts) {
                auto it = std::find_if(target->children.begin(), target->children.end(),
                                       [&](const template_node& c) { return c.name == part; });
                if (it == target->children.end())
                    return fail(file, obj, "set \"" + key + "\": no object at path \"" + path + "\"");
                target = &*it;
            }
            const type_info* t = types.find(type_name);
            if (!t)
                return fail(file, obj, "set \"" + key + "\": unknown component type \"" + type_name + "\"");
            // Matches by is_a instead of equality and takes the first component in list order that
            // passes.
            auto it = std::find_if(target->components.begin(), target->components.end(),
                                   [&](const template_component& c) { return c.type && c.type->is_a(*t); });
            if (it == target->components.end())
                return fail(file, obj, "set \"" + key + "\": the object has no " + type_name);
            if (!values.is_object()) return fail(file, obj, "set \"" + key + "\": expected {fields}");
            // The values belong to the including file, so the count covers the way from the target
            // up to that file's base. With the include at depth 1 and the path "Panel/Title", two
            // steps reach the included root and one more the base: 3.
            if (!set_fields(*it, values, file, obj, depth + static_cast<int>(parts.size()))) return false;
        }
        return true;
    }

    // Runs on the whole expanded tree, since a path may name an object that comes later in the
    // file. Overrides are already in place, so a prefab value that was replaced is not checked,
    // only its replacement.
    bool validate(const template_resource& r, runtime* rt) {
        template_paths paths(r);
        for (auto& [node, obj] : paths.nodes()) {
            for (auto& c : node->components) {
                for (auto& [key, value] : c.fields.items()) {
                    auto origin = c.origins.find(key);
                    // Names the file that wrote the value, which for an override is the including
                    // file and not the one that declared the component.
                    const std::string& file = origin != c.origins.end() ? origin->second.file : c.source;
                    const field_info* f = c.type->field(key);
                    std::string where = c.type->name + "." + key;
                    if (!f) return fail(file, obj, where + ": unknown field");
                    int up = origin != c.origins.end() ? origin->second.up : 0;
                    template_scope scope(paths, paths.base(*node, up));
                    field_context ctx{rt, &types, &scope};
                    // An empty string from check means the value is accepted. The scope has no
                    // built objects, so references are checked by node and component type alone.
                    if (auto e = f->check(value, ctx); !e.empty()) return fail(file, obj, where + ": " + e);
                }
            }
        }
        return true;
    }
};

// The registry is held by reference and must outlive this object.
resources::resources(fs::path root, const registry& types) : root_(std::move(root)), types_(types) {}

fs::path resources::file_of(std::string_view resource_path) const {
    fs::path p = root_ / std::string(resource_path);
    // "Level/11" becomes "Level/11.json" under the root. Whatever follows a dot in the last name
    // counts as an extension, and then nothing is added.
    if (!p.has_extension()) p += ".json";
    return p;
}

bool resources::exists(std::string_view path) const {
    // With an error code the query does not throw; a missing path or a folder simply gives false.
    std::error_code ec;
    return fs::is_regular_file(file_of(path), ec);
}

const template_resource* resources::load_template(std::string_view path, std::string* error, runtime* rt) {
    // A hit leaves the error text untouched and does not use rt. Templates are held by unique_ptr
    // and never dropped from the cache, so the returned pointer lasts as long as this object.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    std::string p(path);
    // The include stack starts with the requested path, so a file that includes itself is caught
    // at the first step.
    template_loader loader{*this, types_, raw_, {p}, {}};
    auto res = std::make_unique<template_resource>();
    res->path = p;
    // Declared outside the lambda because j points into it during the whole expansion.
    std::optional<json> own;
    auto load = [&]() -> bool {
        if (!exists(p)) return loader.fail(p, "", "no such resource (" + file_of(p).string() + ")");
        // A file that no include has parsed yet is parsed for this load alone.
        const json* j = nullptr;
        if (auto it = raw_.find(p); it != raw_.end()) {
            j = &it->second;
        } else {
            own = loader.parse_file(p);
            if (!own) return false;
            j = &*own;
            loader.owned_file = p;
        }
        if (j->is_object() && j->contains("scene")) {
            res->is_scene = true;
            // The key must be true when present: "scene": false is an error, not another way to
            // write a single-root file.
            if (!(*j)["scene"].is_boolean() || !(*j)["scene"].get<bool>())
                return loader.fail(p, "", "\"scene\" must be true");
            if (!j->contains("objects") || !(*j)["objects"].is_array())
                return loader.fail(p, "", "a scene needs \"objects\": [...]");
            for (auto& [k, v] : j->items())
                if (k != "scene" && k != "objects") return loader.fail(p, "", "unknown key \"" + k + "\"");
            for (auto& o : (*j)["objects"]) {
                template_node n;
                // Scene roots are at depth 1: one step up from a root gives the null scene level,
                // from which resolve takes the first name as a root's.
                if (!loader.expand(o, p, "", 1, n)) return false;
                res->roots.push_back(std::move(n));
            }
        } else {
            template_node n;
            if (!loader.expand(*j, p, "", 0, n)) return false;
            res->roots.push_back(std::move(n));
        }
        return loader.validate(*res, rt);
    };
    if (!load()) {
        if (error) *error = loader.error;
        // Dropping any stored text of this file makes the next call read it from disk again.
        // Nothing was cached, so a failed template is retried in full.
        raw_.erase(p);
        return nullptr;
    }
    auto* raw_ptr = res.get();
    cache_[p] = std::move(res);
    return raw_ptr;
}

std::vector<std::string> resources::all_templates() const {
    std::vector<std::string> out;
    std::error_code ec;
    // A missing asset folder gives an empty list instead of an error.
    if (!fs::is_directory(root_, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(root_, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        fs::path rel = fs::relative(e.path(), root_, ec);
        // Cutting the extension turns "Level/11.json" into "Level/11", the form load_template
        // takes; generic_string then writes forward slashes on every platform.
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no defined order, so sorting is what makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
