/*
 * Each update lets a transition switch state, then advances the clock, fires the events in the
 * interval just covered and samples the tracks at the new time. play() is where the current state
 * changes: it resets the clock, resolves track paths to object handles and bumps plays_. Event
 * operations and signal listeners can call back into the animator, so update() and fire_events()
 * remember plays_ and give up once it differs or the animator is no longer active and enabled.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/draw.h"

namespace engine {

const animation_state* animator::state() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[current_] : nullptr;
}

std::string_view animator::current_state() const {
    const animation_state* s = state();
    return s ? std::string_view(s->name) : std::string_view();
}

bool animator::get_bool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float animator::normalized_time() const {
    const animation_state* s = state();
    if (!s) return 0;
    // A state without length counts as complete, which also avoids dividing by zero. Otherwise,
    // with length 2, two loops done and time_ at 1, the result is (2 * 2 + 1) / 2 = 2.5.
    if (s->length <= 0) return 1;
    return (static_cast<float>(loops_) * s->length + time_) / s->length;
}

void animator::play(std::string_view name, float normalized_time) {
    auto it =
        std::find_if(states.begin(), states.end(), [&](const animation_state& s) { return s.name == name; });
    if (it == states.end()) {
        std::string key = "state:" + std::string(name);
        if (reported_.insert(key).second)
            rt().log().error("animator on \"" + game_object().path() + "\": no state \"" + std::string(name) +
                             "\"");
        return;
    }
    ++plays_;
    current_ = static_cast<int>(it - states.begin());
    time_ = std::clamp(normalized_time, 0.0f, 1.0f) * it->length;
    // Starting part-way marks events up to and including that time as already run. A start at 0
    // uses -1 instead, so an event at time 0 still passes the strict "after" test.
    fired_up_to_ = time_ > 0 ? time_ : -1;
    loops_ = 0;
    finished_ = false;
    // One handle is stored per track, even when the object is not found, because sample() pairs
    // targets_[i] with tracks[i].
    targets_.clear();
    for (const anim_track& tr : it->tracks) {
        object* o = game_object().find(tr.path);
        if (!o && reported_.insert("path:" + tr.path).second)
            rt().log().error("animator on \"" + game_object().path() + "\", state \"" + it->name +
                             "\": no object \"" + tr.path + "\"");
        targets_.emplace_back(o);
    }
    // Applies the starting pose at once, so the targets do not keep the old state's pose until the
    // next update.
    sample();
}

void animator::play_default() {
    if (states.empty()) return;
    play(default_state.empty() ? std::string_view(states.front().name) : std::string_view(default_state));
}

void animator::on_enable() {
    play_default();
}

void animator::sample() {
    const animation_state* s = state();
    if (!s) return;
    for (std::size_t i = 0; i < s->tracks.size() && i < targets_.size(); ++i) {
        object* o = targets_[i].get();
        if (!o) continue;
        const anim_track& tr = s->tracks[i];
        anim_key k = tr.sample(time_);
        class transform& t = o->transform();
        switch (tr.property) {
            case anim_property::position:
                // A key with only two dimensions leaves the object's z as it is; scale does the
                // same.
                t.local_position = {k.value.x, k.value.y, k.dims > 2 ? k.value.z : t.local_position.z};
                break;
            case anim_property::rotation:
                t.local_rotation = k.value.x;
                break;
            case anim_property::scale:
                t.local_scale = {k.value.x, k.value.y, k.dims > 2 ? k.value.z : t.local_scale.z};
                break;
            case anim_property::alpha:
                for (auto& c : o->components())
                    if (auto* a = dynamic_cast<has_alpha*>(c.get())) a->set_alpha(k.value.x);
                break;
            case anim_property::active:
                o->set_active(k.flag);
                break;
        }
    }
}

// Runs events later than `after` and up to `up_to`, which itself counts only when `inclusive` is
// set.
void animator::fire_events(float after, float up_to, bool inclusive) {
    const animation_state* s = state();
    if (!s) return;
    unsigned pass = plays_;
    std::size_t n = s->events.size();
    for (std::size_t i = 0; i < n; ++i) {
        const anim_event& ev = s->events[i];
        if (!(ev.time > after && (inclusive ? ev.time <= up_to : ev.time < up_to))) continue;
        bool called = false;
        const registry& types = rt().types();
        auto& comps = game_object().components();
        for (std::size_t c = 0; c < comps.size(); ++c) {
            component* target = comps[c].get();
            const type_info* t = target->type() ? target->type() : types.find(typeid(*target));
            if (!t || !t->operation(ev.op)) continue;
            std::string err;
            if (!types.call(*target, ev.op, ev.arg, &err)) rt().log().error("animator event: " + err);
            called = true;
            // The operation may have started another state or disabled the animator. The remaining
            // components and events belong to the abandoned pass, so nothing more is called.
            if (plays_ != pass || !is_active_and_enabled()) return;
        }
        if (!called && reported_.insert("op:" + ev.op).second)
            rt().log().error("animator on \"" + game_object().path() + "\", state \"" + s->name +
                             "\": no component has the operation \"" + ev.op + "\"");
    }
}

bool animator::follow_transitions() {
    const animation_state* s = state();
    if (!s) return false;
    for (const anim_transition& tr : s->transitions) {
        // Skipped before the conditions are tested: a bool that stays set would otherwise restart
        // the current state every frame. A trigger named here is not used up.
        if (tr.to == s->name) continue;
        bool take = false;
        // A trigger is consumed by the transition that takes it, while a bool stays set.
        // Transitions are tried in list order, so the first one ready wins.
        if (!tr.trigger.empty() && triggers_.count(tr.trigger)) {
            triggers_.erase(tr.trigger);
            take = true;
        } else if (!tr.bool_name.empty() && get_bool(tr.bool_name) == tr.value) {
            take = true;
        }
        if (take) {
            play(tr.to);
            return true;
        }
    }
    return false;
}

void animator::update() {
    follow_transitions();
    const animation_state* s = state();
    if (!s || finished_) return;
    unsigned pass = plays_;
    float t = time_ + static_cast<float>(rt().time().delta) * speed * s->speed;
    // A looping state of zero length goes to the non-looping path below, as the wrap loop would
    // never end for it.
    if (s->loop && s->length > 0) {
        // A long frame can cross the end several times, and each pass runs its own events. With
        // length 1, going from 0.9 to 1.2 covers the events between 0.9 and 1, then those from 0
        // to 0.2.
        while (t >= s->length) {
            fire_events(fired_up_to_, s->length, false);
            if (plays_ != pass || !is_active_and_enabled()) return;
            t -= s->length;
            fired_up_to_ = -1;
            ++loops_;
        }
        fire_events(fired_up_to_, t, true);
        if (plays_ != pass || !is_active_and_enabled()) return;
        fired_up_to_ = t;
        time_ = t;
        sample();
        return;
    }
    float end = std::min(t, s->length);
    fire_events(fired_up_to_, end, true);
    if (plays_ != pass || !is_active_and_enabled()) return;
    fired_up_to_ = end;
    time_ = end;
    sample();
    if (t < s->length) return;
    // Set before the signal, so listeners see the state as finished and a play() made by one of
    // them can clear the flag again.
    finished_ = true;
    // Copied because a listener may change `states`, which would leave `s` dangling. `next` is
    // followed only if no listener has started a state itself.
    std::string name = s->name, next = s->next;
    finished_signal_.emit(name);
    if (plays_ == pass && !next.empty() && is_active_and_enabled()) play(next);
}

}  // namespace engine
