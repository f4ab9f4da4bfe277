/*
 * Keeps the scene tree consistent: world transforms are computed on demand by walking the parent
 * links, while activity is pushed down from a changed object to its subtree. set_active and
 * set_parent both end in refresh_activity for live objects, which sends awake, on_enable and
 * on_disable to the components; attach wakes a component added to an object that is already
 * active. Those callbacks can change the tree again, so flags are set before each call and the
 * state is checked after it.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace engine {

// ---- transform ----

transform* transform::parent() const {
    object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Multiplies the scales up the chain axis by axis and ignores rotation, so the result is only
// approximate when a rotated child sits under a parent with unequal x and y scale.
vec2 transform::lossy_scale() const {
    vec2 s{local_scale.x, local_scale.y};
    for (transform* p = parent(); p; p = p->parent()) s = {s.x * p->local_scale.x, s.y * p->local_scale.y};
    return s;
}

float transform::rotation() const {
    float r = local_rotation;
    for (transform* p = parent(); p; p = p->parent()) r += p->local_rotation;
    return r;
}

// Each level applies scale, then rotation, then position, ending at the root. With scale 2,
// rotation 90 and position {5, 0}, the local point {1, 0} becomes {2, 0}, then {0, 2}, then {5,
// 2}.
vec2 transform::transform_point(vec2 local) const {
    vec2 p = local;
    for (const transform* t = this; t; t = t->parent()) {
        p = {p.x * t->local_scale.x, p.y * t->local_scale.y};
        p = rotate(p, t->local_rotation) + t->local_position.xy();
    }
    return p;
}

// Undoes transform_point from the root down, so the parent's inverse has to come first, then
// position, rotation and scale in reverse order. An axis with zero scale has no inverse and gives
// 0.
vec2 transform::inverse_transform_point(vec2 world) const {
    vec2 p = parent() ? parent()->inverse_transform_point(world) : world;
    p = rotate(p - local_position.xy(), -local_rotation);
    auto safe_div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe_div(p.x, local_scale.x), safe_div(p.y, local_scale.y)};
}

vec3 transform::position() const {
    float z = local_position.z;
    for (transform* p = parent(); p; p = p->parent()) z += p->local_position.z;
    vec2 xy = parent() ? parent()->transform_point(local_position.xy()) : local_position.xy();
    return {xy, z};
}

void transform::set_position(vec3 world) {
    if (transform* p = parent()) {
        float pz = p->position().z;
        local_position = vec3(p->inverse_transform_point(world.xy()), world.z - pz);
    } else {
        local_position = world;
    }
}

void transform::set_rotation(float world_degrees) {
    transform* p = parent();
    local_rotation = world_degrees - (p ? p->rotation() : 0.0f);
}

// ---- object ----

object::object(runtime& rt, std::string n) : name(std::move(n)), rt_(rt) {}

object::~object() {
    // Children and components go first so that their handles die before their parent's.
    children_.clear();
    components_.clear();
}

bool object::is_removed(const component& c) {
    return c.removed_;
}

void object::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    if (live_) refresh_activity(parent_ ? parent_->active_in_hierarchy_ : true);
}

void object::refresh_activity(bool parent_active) {
    const bool target = live_ && active_self_ && parent_active && !destroying_;
    if (target == active_in_hierarchy_) return;
    active_in_hierarchy_ = target;
    // Callbacks may switch this object again; the walk stops as soon as the state is no longer `target`
    // (the nested change did the rest). Components added meanwhile wake up on their own in attach().
    if (!target) rt_.object_deactivated(*this);
    // Components are indexed up to the old count, because a callback may add one and make the
    // vector reallocate.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        component& c = *components_[i];
        if (c.removed_) continue;
        if (target) {
            if (!c.awoken_) {
                // Set before the call, so a nested refresh does not wake the component a second
                // time.
                c.awoken_ = true;
                c.awake();
                if (active_in_hierarchy_ != target) return;
            }
            if (c.enabled_ && !c.enable_called_) {
                c.enable_called_ = true;
                c.on_enable();
                if (active_in_hierarchy_ != target) return;
            }
            if (!c.started_) rt_.component_attached(c);
        } else if (c.enable_called_) {
            // Only components that got on_enable reach this, which keeps the two callbacks paired.
            c.enable_called_ = false;
            c.on_disable();
            if (active_in_hierarchy_ != target) return;
        }
    }
    // The children as they stand now: one that moves away meanwhile is refreshed by its own move.
    std::vector<handle<object>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids) {
        object* ch = k.get();
        if (!ch || ch->parent_ != this) continue;
        ch->refresh_activity(active_in_hierarchy_);
        if (active_in_hierarchy_ != target) return;
    }
}

void object::mark_destroying() {
    destroying_ = true;
    for (auto& ch : children_) ch->mark_destroying();
}

void object::set_parent(object* new_parent, bool keep_world) {
    if (new_parent == parent_) return;
    if (destroying_ || (new_parent && new_parent->destroying_)) return;
    for (object* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Holds the object while it is in neither list; without it, erasing the entry would delete the
    // object.
    std::unique_ptr<object> self;
    auto take = [&](std::vector<std::unique_ptr<object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_)
        take(parent_->children_);
    else
        take(rt_.roots_);
    if (!self) return;
    // Read before parent_ changes, since these values are computed through the old parent chain.
    const vec3 world_pos = transform_.position();
    const float world_rot = transform_.rotation();
    const vec2 world_scale = transform_.lossy_scale();
    parent_ = new_parent;
    ++rt_.reparent_count_;
    if (new_parent)
        new_parent->children_.push_back(std::move(self));
    else
        rt_.roots_.push_back(std::move(self));
    if (keep_world) {
        vec2 ps = new_parent ? new_parent->transform_.lossy_scale() : vec2{1, 1};
        auto safe_div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale gives 0.
        transform_.local_scale = {safe_div(world_scale.x, ps.x), safe_div(world_scale.y, ps.y),
                                  transform_.local_scale.z};
        transform_.set_rotation(world_rot);
        transform_.set_position(world_pos);
    }
    if (live_) refresh_activity(parent_ ? parent_->active_in_hierarchy_ : true);
}

object* object::child(std::string_view n) const {
    // Objects on their way out are skipped, so a new child with the same name can be found in the
    // same frame.
    for (auto& c : children_)
        if (c->name == n && !c->destroying_) return c.get();
    return nullptr;
}

object* object::find(std::string_view path) const {
    const object* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts and "." stay on the current object, so "Panel//Close" finds the same child
        // as "Panel/Close".
        if (!part.empty() && part != ".") cur = cur->child(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<object*>(cur);
}

std::string object::path() const {
    std::string p = name;
    for (object* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

int object::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : rt_.roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void object::attach(std::unique_ptr<component> c, std::type_index type) {
    component& ref = *c;
    ref.object_ = this;
    ref.type_ = rt_.types().find(type);
    components_.push_back(std::move(c));
    ++rt_.components_added_;
    // An object outside the live tree gets no callbacks here; refresh_activity wakes its
    // components once it is live and active.
    if (!live_) return;
    rt_.component_attached(ref);
    if (active_in_hierarchy_ && !destroying_) {
        ref.awoken_ = true;
        ref.awake();
        // awake() may have disabled or removed the component, switched the object off, or already
        // led to on_enable, so each condition is tested after it.
        if (ref.enabled_ && active_in_hierarchy_ && !ref.removed_ && !ref.enable_called_) {
            ref.enable_called_ = true;
            ref.on_enable();
        }
    }
}

component* object::add_component(std::unique_ptr<component> c) {
    if (!c) return nullptr;
    component* raw = c.get();
    // The dynamic type, because the static type here is just component.
    const std::type_info& t = typeid(*raw);
    attach(std::move(c), t);
    return raw;
}

}  // namespace engine
