// Objects: the nodes of a scene tree. An object has a name, tag, layer, an active flag, a transform and an
// ordered list of components. Children and components are owned by their object; roots by the runtime.
//
// An object asked to be destroyed stays in memory until the end of the frame, but from that moment it and
// its whole subtree are on their way out: no callbacks, not found by name, not re-parented.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class component;
class object;
class runtime;

// Local position/rotation/scale relative to the parent, with world conversion. Rotation is about z in
// degrees (the game is 2D); z of the position is the depth used for sorting and camera conversion.
class transform {
public:
    explicit transform(object& owner) : owner_(owner) {}

    vec3 local_position{};
    float local_rotation = 0;  // degrees
    vec3 local_scale{1, 1, 1};

    object& owner() const { return owner_; }
    transform* parent() const;

    vec3 position() const;
    void set_position(vec3 world);
    float rotation() const;
    void set_rotation(float world_degrees);
    vec2 lossy_scale() const;

    vec2 transform_point(vec2 local) const;          // local -> world
    vec2 inverse_transform_point(vec2 world) const;  // world -> local

private:
    object& owner_;
};

class object : public tracked {
public:
    object(runtime& rt, std::string name);
    ~object() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    runtime& rt() const { return rt_; }
    engine::transform& transform() { return transform_; }
    const engine::transform& transform() const { return transform_; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    object* parent() const { return parent_; }
    // Moves this object under a new parent (nullptr: a root), keeping the local transform or, with
    // keep_world, the world position, rotation and scale. Refused for a move that would make a cycle and
    // for objects on their way out.
    void set_parent(object* new_parent, bool keep_world = false);
    const std::vector<std::unique_ptr<object>>& children() const { return children_; }
    object* child(std::string_view name) const;
    // Child by slash-separated path relative to this object ("Panel/Close"); "" or "." is this object.
    object* find(std::string_view path) const;
    std::string path() const;  // from the root, "Root/Panel/Close"
    int sibling_index() const;

    bool compare_tag(std::string_view t) const { return tag == t; }
    // Asked to be destroyed (itself or an ancestor); it goes at the end of the frame.
    bool is_destroying() const { return destroying_; }

    template <class T, class... Args>
    T* add_component(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), typeid(T));
        return raw;
    }
    component* add_component(std::unique_ptr<component> c);

    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !is_removed(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !is_removed(*c)) out.push_back(t);
        return out;
    }
    // Depth-first search of this object and its descendants (inactive ones too when asked).
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (auto* t = get_component<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    template <class T>
    T* get_component_in_parent() const {
        for (const object* o = this; o; o = o->parent_)
            if (auto* t = o->get_component<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<component>>& components() const { return components_; }
    // Asked to be destroyed (itself or its object): get_component no longer finds it.
    static bool is_removed(const component& c);

private:
    friend class runtime;
    friend class component;

    void attach(std::unique_ptr<component> c, std::type_index type);
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy_) return;
        for (auto* t : get_components<T>()) out.push_back(t);
        for (auto& ch : children_) ch->collect_in_children<T>(out, include_inactive);
    }
    void refresh_activity(bool parent_active);
    void mark_destroying();

    runtime& rt_;
    engine::transform transform_{*this};
    object* parent_ = nullptr;
    std::vector<std::unique_ptr<object>> children_;
    std::vector<std::unique_ptr<component>> components_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;  // false until the object joins the live tree
    bool live_ = false;                 // part of the runtime's tree (not a template being built)
    bool destroying_ = false;           // this object or an ancestor was asked to go
    bool persistent_ = false;
    unsigned scene_generation_ = 0;
};

}  // namespace engine
