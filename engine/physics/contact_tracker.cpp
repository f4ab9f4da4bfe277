#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

contact_tracker::key contact_tracker::key_of(const collider& a, const collider& b) {
    return a.serial_ < b.serial_ ? key{a.serial_, b.serial_} : key{b.serial_, a.serial_};
}

void contact_tracker::touching(collider& a, collider& b, bool trigger, const std::vector<vec2>& points,
                               vec2 normal) {
    collider* lo = &a;
    collider* hi = &b;
    if (b.serial_ < a.serial_) {
        std::swap(lo, hi);
        normal = -normal;
    }
    touch& t = snapshot_.emplace_back();
    t.k = key_of(a, b);
    t.arrival = snapshot_.size() - 1;
    t.a = lo;
    t.b = hi;
    t.trigger = trigger;
    t.points.assign(points.begin(), points.end());
    t.normal = normal;
}

std::shared_ptr<contact_tracker::pair> contact_tracker::make_pair_of(collider& a, collider& b,
                                                                     bool trigger) const {
    auto p = std::make_shared<pair>();
    p->trigger = trigger;
    collider* cs[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        side& s = p->sides[i];
        object& o = cs[i]->game_object();
        s.own = handle<component>(cs[i]);
        s.owner = handle<object>(&o);
        s.tag = o.tag;
        s.listeners.push_back({handle<object>(&o)});
        if (rigid_body* rb = cs[i]->attached_rigid_body(); rb && &rb->game_object() != &o)
            s.listeners.push_back({handle<object>(&rb->game_object())});
    }
    return p;
}

void contact_tracker::end(const std::shared_ptr<pair>& p) {
    p->ended = true;
    queue_.push_back({p, phase::exit, {}, {}});
}

void contact_tracker::end_snapshot() {
    // One entry per pair in key order: the first arrival keeps its sides and normal, the trigger flag
    // and the points of all its fixture pairs join it in arrival order.
    std::sort(snapshot_.begin(), snapshot_.end(),
              [](const touch& x, const touch& y) { return x.k != y.k ? x.k < y.k : x.arrival < y.arrival; });
    std::size_t merged = 0;
    for (std::size_t i = 0; i < snapshot_.size(); ++i) {
        if (merged > 0 && snapshot_[merged - 1].k == snapshot_[i].k) {
            touch& into = snapshot_[merged - 1];
            into.trigger = into.trigger || snapshot_[i].trigger;
            into.points.insert(into.points.end(), snapshot_[i].points.begin(), snapshot_[i].points.end());
        } else {
            if (merged != i) std::swap(snapshot_[merged], snapshot_[i]);
            ++merged;
        }
    }
    snapshot_.resize(merged);
    auto find_now = [&](const key& k) {
        auto it = std::lower_bound(snapshot_.begin(), snapshot_.end(), k,
                                   [](const touch& t, const key& want) { return t.k < want; });
        return it != snapshot_.end() && it->k == k ? &*it : nullptr;
    };
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const touch* now = find_now(it->first);
        if (!now || now->trigger != it->second->trigger) {
            end(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (touch& t : snapshot_) {
        const key& k = t.k;
        auto it = pairs_.find(k);
        if (it == pairs_.end()) {
            auto p = make_pair_of(*t.a, *t.b, t.trigger);
            pairs_.emplace(k, p);
            queue_.push_back({p, phase::enter, std::move(t.points), t.normal});
        } else {
            queue_.push_back({it->second, phase::stay, std::move(t.points), t.normal});
        }
    }
    snapshot_.clear();
}

void contact_tracker::collider_removed(const collider& c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == c.serial_ || it->first.second == c.serial_) {
            end(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(snapshot_,
                  [&](const touch& t) { return t.k.first == c.serial_ || t.k.second == c.serial_; });
}

bool contact_tracker::is_touching(const collider& a, const collider& b) const {
    return pairs_.count(key_of(a, b)) > 0;
}

void contact_tracker::dispatch() {
    // Handlers may queue more (exits of what they disable); the index walk picks those up too.
    // Each report leaves the queue as it is delivered (the queue may grow under the handlers).
    std::vector<handle<component>> hearers;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        report r = std::move(queue_[i]);
        deliver(r, 0, hearers);
        deliver(r, 1, hearers);
    }
    queue_.clear();
}

namespace {
using callback = void (component::*)(const contact&);

unsigned callback_bit(bool trigger, int what) {
    return (trigger ? contact_callback::trigger_enter : contact_callback::collision_enter) << what;
}

// Unregistered types may define any callback.
bool defines(const component& c, unsigned bit) {
    return !c.type() || (c.type()->contact_callbacks & bit);
}

callback callback_for(bool trigger, int what) {
    static constexpr callback collision[] = {&component::on_collision_enter, &component::on_collision_stay,
                                             &component::on_collision_exit};
    static constexpr callback sensor[] = {&component::on_trigger_enter, &component::on_trigger_stay,
                                          &component::on_trigger_exit};
    return trigger ? sensor[what] : collision[what];
}

bool can_hear(const object* o) {
    return o && o->active_in_hierarchy() && !o->is_destroying();
}
}  // namespace

void contact_tracker::deliver(const report& r, int own_side, std::vector<handle<component>>& hearers) {
    pair& p = *r.p;
    const side& own = p.sides[own_side];
    const side& other = p.sides[1 - own_side];
    if (r.what != phase::exit) {
        // A pair that a handler ended in this run still delivers what it collected (its exit follows);
        // a live pair needs both colliders still taking part.
        if (!p.ended)
            for (const side* s : {&own, &other})
                if (component* c = s->own.get(); !c || !c->is_active_and_enabled()) return;
        if (!can_hear(other.owner.get())) return;
    }
    // Made for the first component that hears it: on most objects none defines the callback.
    std::optional<contact> info;
    auto made = [&]() -> const contact& {
        if (!info) {
            info.emplace();
            info->other = other.owner;
            info->other_collider = other.own;
            info->own_collider = own.own;
            info->other_tag = other.tag;
            info->points = r.points;
            info->normal = own_side == 0 ? r.normal : -r.normal;
        }
        return *info;
    };
    callback fn = callback_for(p.trigger, static_cast<int>(r.what));
    const unsigned bit = callback_bit(p.trigger, static_cast<int>(r.what));

    for (std::size_t i = 0; i < p.sides[own_side].listeners.size(); ++i) {
        listener& l = p.sides[own_side].listeners[i];
        object* target = l.target.get();
        if (!can_hear(target)) continue;
        if (r.what == phase::enter) {
            if (l.heard_enter) continue;
            l.heard_enter = true;
        } else if (!l.heard_enter) {
            continue;
        }
        if (r.what == phase::exit) l.heard_enter = false;
        hearers.clear();
        for (auto& c : target->components())
            if (defines(*c, bit)) hearers.emplace_back(c.get());
        for (auto& h : hearers) {
            component* c = h.get();
            if (!can_hear(target) && r.what != phase::exit) break;
            if (c && c->is_active_and_enabled()) (c->*fn)(made());
        }
    }
}

}  // namespace engine
