#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
// The contact callbacks a component's type defines; an unregistered type may define any.
unsigned callbacks_of(const component& c) {
    return c.type() ? c.type()->contact_callbacks : ~0u;
}
}  // namespace

contact_tracker::key contact_tracker::key_of(const collider& a, const collider& b) {
    return a.serial_ < b.serial_ ? key{a.serial_, b.serial_} : key{b.serial_, a.serial_};
}

contact_tracker::touch& contact_tracker::add_touch(collider& a, collider& b, bool trigger) {
    touch& t = snapshot_.emplace_back();
    t.flipped = b.serial_ < a.serial_;
    t.k = key_of(a, b);
    t.arrival = snapshot_.size() - 1;
    t.a = t.flipped ? &b : &a;
    t.b = t.flipped ? &a : &b;
    t.trigger = trigger;
    return t;
}

void contact_tracker::touching(collider& a, collider& b, bool trigger, const std::vector<vec2>& points,
                               vec2 normal) {
    touch& t = add_touch(a, b, trigger);
    t.first_point = snapshot_points_.size();
    t.point_count = points.size();
    snapshot_points_.insert(snapshot_points_.end(), points.begin(), points.end());
    t.normal = t.flipped ? -normal : normal;
}

void contact_tracker::touching(collider& a, collider& b, bool trigger, const void* source) {
    touch& t = add_touch(a, b, trigger);
    if (!trigger) t.source = source;
}

void contact_tracker::read_points(std::size_t first, std::size_t last, report& into) {
    std::vector<vec2> read;
    for (std::size_t i = first; i < last; ++i) {
        const touch& t = snapshot_[i];
        vec2 normal = t.normal;
        if (t.source && reader_) {
            read.clear();
            reader_(t.source, read, normal);
            if (t.flipped) normal = -normal;
            into.points.insert(into.points.end(), read.begin(), read.end());
        } else {
            auto from = snapshot_points_.begin() + static_cast<std::ptrdiff_t>(t.first_point);
            into.points.insert(into.points.end(), from, from + static_cast<std::ptrdiff_t>(t.point_count));
        }
        if (i == first) into.normal = normal;
    }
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

// A stay is heard only by components that define its callback, on objects that heard the enter; most
// resting pairs have none, and queuing nothing for them keeps a quiet scene's step cheap. What an object's
// components define is cached until a component is added anywhere (one removed meanwhile just hears
// nothing when the report comes).
bool contact_tracker::stay_has_hearer(pair& p) {
    const unsigned bit = p.trigger ? contact_callback::trigger_stay : contact_callback::collision_stay;
    for (side& s : p.sides)
        for (listener& l : s.listeners) {
            object* target = l.heard_enter ? l.target.get() : nullptr;
            if (!target) continue;
            const std::uint64_t now = target->rt().components_added();
            if (l.callbacks_at != now) {
                l.callbacks = 0;
                for (auto& c : target->components()) l.callbacks |= callbacks_of(*c);
                l.callbacks_at = now;
            }
            if (l.callbacks & bit) return true;
        }
    return false;
}

bool contact_tracker::stays_heard() {
    return std::any_of(pairs_.begin(), pairs_.end(),
                       [](known_pair& kp) { return stay_has_hearer(*kp.second); });
}

void contact_tracker::end(const std::shared_ptr<pair>& p) {
    p->ended = true;
    queue_.push_back({p, phase::exit, {}, {}});
}

void contact_tracker::end_snapshot() {
    // One entry per pair in key order: the first arrival gives its sides and normal, the trigger flag
    // and the points of all its fixture pairs join it in arrival order. Exits are queued first, then the
    // enters and stays in key order.
    std::sort(snapshot_.begin(), snapshot_.end(),
              [](const touch& x, const touch& y) { return x.k != y.k ? x.k < y.k : x.arrival < y.arrival; });
    next_pairs_.clear();
    arrivals_.clear();
    auto known = pairs_.begin();
    for (std::size_t first = 0; first < snapshot_.size();) {
        const key k = snapshot_[first].k;
        std::size_t last = first;
        bool trigger = false;
        for (; last < snapshot_.size() && snapshot_[last].k == k; ++last)
            trigger = trigger || snapshot_[last].trigger;
        for (; known != pairs_.end() && known->first < k; ++known) end(known->second);
        std::shared_ptr<pair> p;
        if (known != pairs_.end() && known->first == k) {
            if (known->second->trigger == trigger)
                p = std::move(known->second);
            else
                end(known->second);
            ++known;
        }
        const bool entering = !p;
        if (entering) p = make_pair_of(*snapshot_[first].a, *snapshot_[first].b, trigger);
        if (entering || stay_has_hearer(*p)) {
            report& r = arrivals_.emplace_back();
            r.p = p;
            r.what = entering ? phase::enter : phase::stay;
            read_points(first, last, r);
        }
        next_pairs_.emplace_back(k, std::move(p));
        first = last;
    }
    for (; known != pairs_.end(); ++known) end(known->second);
    pairs_.swap(next_pairs_);
    next_pairs_.clear();
    for (report& r : arrivals_) queue_.push_back(std::move(r));
    arrivals_.clear();
    snapshot_.clear();
    snapshot_points_.clear();
}

void contact_tracker::collider_removed(const collider& c) {
    std::erase_if(pairs_, [&](known_pair& kp) {
        if (kp.first.first != c.serial_ && kp.first.second != c.serial_) return false;
        end(kp.second);
        return true;
    });
    std::erase_if(snapshot_,
                  [&](const touch& t) { return t.k.first == c.serial_ || t.k.second == c.serial_; });
}

bool contact_tracker::is_touching(const collider& a, const collider& b) const {
    const key k = key_of(a, b);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), k,
                               [](const known_pair& kp, const key& want) { return kp.first < want; });
    return it != pairs_.end() && it->first == k;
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

bool defines(const component& c, unsigned bit) {
    return callbacks_of(c) & bit;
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
