#include "engine/core/templates.h"

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct load_error {
    std::string message;
};

[[noreturn]] void fail(const std::string& file, const std::string& obj, const std::string& what) {
    throw load_error{file + (obj.empty() ? "" : ": " + obj) + ": " + what};
}

// Object paths inside one template, as references and overrides spell them.
struct node_index {
    std::vector<std::pair<std::string, template_node*>> entries;

    void add(template_node& n, const std::string& path) {
        entries.emplace_back(path, &n);
        for (auto& c : n.children) add(c, path.empty() ? c.name : path + "/" + c.name);
    }
    template_node* find(std::string_view path) const {
        if (path == ".") path = "";
        for (auto& [p, n] : entries)
            if (p == path) return n;
        return nullptr;
    }
};

node_index index_of(std::vector<template_node>& roots, bool is_scene) {
    node_index idx;
    if (is_scene)
        for (auto& r : roots) idx.add(r, r.name);
    else if (!roots.empty())
        idx.add(roots.front(), "");
    return idx;
}

class validation_scope : public ref_scope {
public:
    explicit validation_scope(const node_index& idx) : idx_(idx) {}
    std::optional<std::vector<const type_info*>> types_at(std::string_view path) const override {
        template_node* n = idx_.find(path);
        if (!n) return std::nullopt;
        std::vector<const type_info*> out;
        for (auto& c : n->components) out.push_back(c.type);
        return out;
    }
    object* object_at(std::string_view) const override { return nullptr; }

private:
    const node_index& idx_;
};

vec3 read_vec3(const json& j, const std::string& file, const std::string& obj, const char* key, float z_default) {
    if (j.is_number() && std::string_view(key) == "scale") {
        float s = j.get<float>();
        return {s, s, 1};
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3 ||
        !std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); }))
        fail(file, obj, std::string(key) + ": expected [x, y] or [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : z_default};
}

}  // namespace

struct template_loader {
    resources& res;
    const registry& types;
    std::map<std::string, json, std::less<>>& raw;
    std::vector<std::string> include_stack;

    const json& raw_file(const std::string& path) {
        if (auto it = raw.find(path); it != raw.end()) return it->second;
        fs::path file = res.file_of(path);
        std::string err;
        auto text = read_file(file, &err);
        if (!text) throw load_error{path + ": " + err};
        json j = json::parse(*text, nullptr, false, /*ignore_comments=*/true);
        if (j.is_discarded()) throw load_error{path + ": not valid JSON"};
        return raw[path] = std::move(j);
    }

    void apply_common_keys(const json& j, template_node& n, const std::string& file, const std::string& obj) {
        if (j.contains("name")) {
            if (!j["name"].is_string()) fail(file, obj, "name: expected text");
            n.name = j["name"].get<std::string>();
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) fail(file, obj, "tag: expected text");
            n.tag = j["tag"].get<std::string>();
        }
        if (j.contains("layer")) {
            if (!j["layer"].is_number_integer()) fail(file, obj, "layer: expected a whole number");
            n.layer = j["layer"].get<int>();
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) fail(file, obj, "active: expected true or false");
            n.active = j["active"].get<bool>();
        }
        if (j.contains("position")) n.position = read_vec3(j["position"], file, obj, "position", 0);
        if (j.contains("rotation")) {
            if (!j["rotation"].is_number()) fail(file, obj, "rotation: expected degrees");
            n.rotation = j["rotation"].get<float>();
        }
        if (j.contains("scale")) n.scale = read_vec3(j["scale"], file, obj, "scale", 1);
    }

    template_component read_component(const json& c, const std::string& file, const std::string& obj) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            fail(file, obj, "component: expected {\"type\": \"...\", fields...}");
        std::string type_name = c["type"].get<std::string>();
        template_component tc;
        tc.type = types.find(type_name);
        if (!tc.type) fail(file, obj, "unknown component type \"" + type_name + "\"");
        if (!tc.type->create) fail(file, obj, "component type \"" + type_name + "\" cannot be created");
        tc.fields = c;
        tc.fields.erase("type");
        tc.source = file;
        return tc;
    }

    void read_lists(const json& j, template_node& n, const std::string& file, const std::string& obj) {
        if (j.contains("components")) {
            if (!j["components"].is_array()) fail(file, obj, "components: expected a list");
            for (auto& c : j["components"]) n.components.push_back(read_component(c, file, obj));
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) fail(file, obj, "children: expected a list");
            for (auto& c : j["children"]) n.children.push_back(expand(c, file, obj));
        }
    }

    template_node expand(const json& j, const std::string& file, const std::string& parent_path) {
        if (!j.is_object()) fail(file, parent_path, "expected an object node");
        std::string own_name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Object";
        std::string obj = parent_path.empty() ? own_name : parent_path + "/" + own_name;
        static const std::set<std::string, std::less<>> keys{"name",     "tag",   "layer",      "active",
                                                             "position", "rotation", "scale", "components",
                                                             "children", "include", "set"};
        for (auto& [k, v] : j.items())
            if (!keys.count(k)) fail(file, obj, "unknown key \"" + k + "\"");
        template_node n;
        if (j.contains("include")) {
            if (!j["include"].is_string()) fail(file, obj, "include: expected a resource path");
            std::string inc = j["include"].get<std::string>();
            if (std::find(include_stack.begin(), include_stack.end(), inc) != include_stack.end()) {
                std::string chain;
                for (auto& s : include_stack) chain += s + " -> ";
                fail(file, obj, "include cycle: " + chain + inc);
            }
            if (!res.exists(inc)) fail(file, obj, "include \"" + inc + "\" not found");
            include_stack.push_back(inc);
            const json& included = raw_file(inc);
            n = expand(included, inc, "");
            include_stack.pop_back();
            apply_common_keys(j, n, file, obj);
            if (j.contains("set")) apply_overrides(j["set"], n, file, obj);
        } else {
            if (j.contains("set")) fail(file, obj, "\"set\" needs an \"include\"");
            apply_common_keys(j, n, file, obj);
        }
        read_lists(j, n, file, obj);
        return n;
    }

    void apply_overrides(const json& set, template_node& n, const std::string& file, const std::string& obj) {
        if (!set.is_object()) fail(file, obj, "set: expected {\"Type\" or \"Path:Type\": {fields}}");
        std::vector<template_node> one;
        for (auto& [key, fields] : set.items()) {
            auto colon = key.rfind(':');
            std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
            std::string type_name = colon == std::string::npos ? key : key.substr(colon + 1);
            template_node* target = &n;
            if (!path.empty()) {
                target = nullptr;
                node_index idx;
                idx.add(n, "");
                target = idx.find(path);
                if (!target) fail(file, obj, "set \"" + key + "\": no object at path \"" + path + "\"");
            }
            const type_info* t = types.find(type_name);
            if (!t) fail(file, obj, "set \"" + key + "\": unknown component type \"" + type_name + "\"");
            auto it = std::find_if(target->components.begin(), target->components.end(),
                                   [&](const template_component& c) { return c.type && c.type->is_a(*t); });
            if (it == target->components.end()) fail(file, obj, "set \"" + key + "\": the object has no " + type_name);
            if (!fields.is_object()) fail(file, obj, "set \"" + key + "\": expected {fields}");
            for (auto& [f, v] : fields.items()) it->fields[f] = v;
            it->source = file;
        }
    }

    void validate(std::vector<template_node>& roots, bool is_scene, const std::string& file, runtime* rt) {
        node_index idx = index_of(roots, is_scene);
        validation_scope scope(idx);
        field_context ctx{rt, &types, &scope};
        for (auto& [path, node] : idx.entries) {
            std::string obj = path.empty() ? node->name : (is_scene ? path : roots.front().name + "/" + path);
            for (auto& c : node->components) {
                for (auto& [key, value] : c.fields.items()) {
                    const field_info* f = c.type->field(key);
                    std::string where = c.type->name + "." + key;
                    if (!f) fail(c.source, obj, where + ": unknown field");
                    if (auto e = f->check(value, ctx); !e.empty()) fail(c.source == file ? file : c.source, obj, where + ": " + e);
                }
            }
        }
    }
};

resources::resources(fs::path root, const registry& types) : root_(std::move(root)), types_(types) {}

fs::path resources::file_of(std::string_view resource_path) const {
    fs::path p = root_ / std::string(resource_path);
    if (!p.has_extension()) p += ".json";
    return p;
}

bool resources::exists(std::string_view path) const {
    std::error_code ec;
    return fs::is_regular_file(file_of(path), ec);
}

const template_resource* resources::load_template(std::string_view path, std::string* error, runtime* rt) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    std::string p(path);
    try {
        if (!exists(p)) throw load_error{p + ": no such resource (" + file_of(p).string() + ")"};
        template_loader loader{*this, types_, raw_, {p}};
        const json& j = loader.raw_file(p);
        auto res = std::make_unique<template_resource>();
        res->path = p;
        if (j.is_object() && j.contains("scene")) {
            res->is_scene = true;
            if (!j.contains("objects") || !j["objects"].is_array()) fail(p, "", "a scene needs \"objects\": [...]");
            for (auto& [k, v] : j.items())
                if (k != "scene" && k != "objects") fail(p, "", "unknown key \"" + k + "\"");
            for (auto& o : j["objects"]) res->roots.push_back(loader.expand(o, p, ""));
        } else {
            res->roots.push_back(loader.expand(j, p, ""));
        }
        loader.validate(res->roots, res->is_scene, p, rt);
        auto* raw_ptr = res.get();
        cache_[p] = std::move(res);
        return raw_ptr;
    } catch (const load_error& e) {
        if (error) *error = e.message;
        raw_.erase(p);
        return nullptr;
    }
}

std::vector<std::string> resources::all_templates() const {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(root_, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        fs::path rel = fs::relative(e.path(), root_, ec);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
