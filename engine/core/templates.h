// Templates: object trees described in JSON under the asset folder, loaded by resource path
// ("Level/11", "UI/Hint_Canvas", "Scenes/Menu"), expanded (prefab includes with overrides) and
// validated once, then kept. A template that fails validation never yields an object.
//
// Object node keys: name, tag, layer, active, position [x, y(, z)], rotation (degrees), scale
// ([x, y(, z)] or a number), components [{"type": "...", "enabled": false (optional), field: value, ...}],
// children [nodes].
// Include: {"include": "Prefabs/Item", ...node keys override..., "set": {"Type": {fields},
// "Child/Path:Type": {fields}}, "components": [added], "children": [added]}. "set" changes the first
// component of that type at that path (its "enabled" flag too). An include without a name keeps the
// prefab's.
// A scene file is {"scene": true, "objects": [nodes]}.
//
// Object paths in field values and event bindings start at the root of the file that wrote them: a
// prefab's own paths at the prefab, an including file's paths (its "set" values too) at its own root,
// "." being that root. In a scene file they start with a root's name ("Canvas/Panel").
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

struct type_info;
class registry;
class runtime;

struct template_component {
    // Where a field's value was written: the resource, and how many levels above the component's object
    // lies the object its paths start from (past a scene's roots: the scene itself).
    struct origin {
        std::string file;
        int up = 0;
    };

    const type_info* type = nullptr;
    json fields = json::object();
    std::string source;  // the file that declared the component
    bool enabled = true;
    std::map<std::string, origin, std::less<>> origins;  // by field key
};

struct template_node {
    std::string name = "Object";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    vec3 position{};
    float rotation = 0;
    vec3 scale{1, 1, 1};
    std::vector<template_component> components;
    std::vector<template_node> children;
};

struct template_resource {
    std::string path;  // resource path, "Level/11"
    bool is_scene = false;
    std::vector<template_node> roots;  // one root unless a scene
};

// The nodes of one template with their parents and paths, for resolving the paths written in it.
class template_paths {
public:
    explicit template_paths(const template_resource& t);

    // The node `up` levels above n; null for the scene level above the roots.
    const template_node* base(const template_node& n, int up) const;
    // The node at `path` from base (null: from the scene level, the first name being a root's); null
    // when there is none.
    const template_node* resolve(const template_node* base, std::string_view path) const;
    // Every node in depth-first order with its path from the top, as messages spell it ("Level/Panel").
    const std::vector<std::pair<const template_node*, std::string>>& nodes() const { return nodes_; }

private:
    void add(const template_node& n, const template_node* parent, const std::string& path);

    const template_resource& t_;
    std::unordered_map<const template_node*, const template_node*> parent_;
    std::vector<std::pair<const template_node*, std::string>> nodes_;
};

// The reference scope of one field value: paths start at `base`; while building, `built` maps nodes to
// the objects made from them.
class template_scope : public ref_scope {
public:
    template_scope(const template_paths& paths, const template_node* base,
                   const std::unordered_map<const template_node*, object*>* built = nullptr)
        : paths_(paths), base_(base), built_(built) {}
    std::optional<std::vector<const type_info*>> types_at(std::string_view path) const override;
    object* object_at(std::string_view path) const override;

private:
    const template_paths& paths_;
    const template_node* base_;
    const std::unordered_map<const template_node*, object*>* built_;
};

class resources {
public:
    resources(std::filesystem::path root, const registry& types);

    const std::filesystem::path& root() const { return root_; }
    // The file behind a resource path, adding ".json" when the path has no extension.
    std::filesystem::path file_of(std::string_view resource_path) const;

    // Loads, expands and validates a template (cached). Null with a message naming the file, the
    // object path and the field on failure. `rt` lets field codecs reach other resources.
    const template_resource* load_template(std::string_view path, std::string* error, runtime* rt = nullptr);
    bool exists(std::string_view path) const;
    // Every template file under the asset folder, as resource paths (for tools and tests).
    std::vector<std::string> all_templates() const;

private:
    std::filesystem::path root_;
    const registry& types_;
    std::map<std::string, std::unique_ptr<template_resource>, std::less<>> cache_;
    std::map<std::string, json, std::less<>> raw_;
};

}  // namespace engine
