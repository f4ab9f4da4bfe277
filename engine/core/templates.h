// Templates: object trees described in JSON under the asset folder, loaded by resource path
// ("Level/11", "UI/Hint_Canvas", "Scenes/Menu"), expanded (prefab includes with overrides) and
// validated once, then kept. A template that fails validation never yields an object.
//
// Object node keys: name, tag, layer, active, position [x, y(, z)], rotation (degrees), scale
// ([x, y(, z)] or a number), components [{"type": "...", field: value, ...}], children [nodes].
// Include: {"include": "Prefabs/Item", ...node keys override..., "set": {"Type": {fields},
// "Child/Path:Type": {fields}}, "components": [added], "children": [added]}.
// A scene file is {"scene": true, "objects": [nodes]}; its object paths start with a root's name.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

struct type_info;
class registry;
class runtime;

struct template_component {
    const type_info* type = nullptr;
    json fields = json::object();
    std::string source;  // the file that declared the component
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
