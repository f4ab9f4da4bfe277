/*
 * Turns the JSON description of animator states into animation_state values and samples their
 * keyframe tracks. parse builds and validates the whole list, and any mistake throws a parse_error
 * carrying the path to the bad spot. The codec's check and read both run parse and catch that
 * error, check returning its message and read emptying the list. Sampling depends on parse having
 * sorted each track's keys by time.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

struct parse_error {
    std::string message;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw parse_error{where + ": " + what};
}

// The index of the matching name is cast straight to the enum, so each name table must list its
// names in the enum's declaration order. A value that is not text gets the same error as an
// unknown name.
template <class E, std::size_t N>
E pick(const json& j, const char* const (&names)[N], const std::string& where) {
    if (j.is_string())
        for (std::size_t i = 0; i < N; ++i)
            if (j.get<std::string>() == names[i]) return static_cast<E>(i);
    std::string list;
    for (auto* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    fail(where, "expected one of " + list);
}

const char* const property_names[] = {"position", "rotation", "scale", "alpha", "active"};
const char* const curve_names[] = {"linear", "smooth", "constant"};

// A misspelt key is reported instead of being silently ignored, so a new field must also be added
// to the allowed set at its call.
void check_keys(const json& j, const std::string& where, const std::set<std::string>& allowed) {
    if (!j.is_object()) fail(where, "expected an object, got " + json_kind(j));
    for (auto& [k, v] : j.items())
        if (!allowed.count(k)) fail(where, "unknown key \"" + k + "\"");
}

// An optional key that is absent reads the same as one set to \"\". The required flag tests only
// presence, not content, which is why an event's op is checked for emptiness separately.
std::string text_of(const json& j, const char* key, const std::string& where, bool required) {
    if (!j.contains(key)) {
        if (required) fail(where, std::string("needs \"") + key + "\"");
        return {};
    }
    if (!j[key].is_string()) fail(where + "." + key, "expected text");
    return j[key].get<std::string>();
}

float number_of(const json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) fail(where + "." + key, "expected a number");
    return j[key].get<float>();
}

bool flag_of(const json& j, const char* key, bool fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) fail(where + "." + key, "expected true or false");
    return j[key].get<bool>();
}

anim_key read_key(const json& j, anim_property prop, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number()) fail(where, "expected [time, value]");
    anim_key k;
    k.time = j[0].get<float>();
    if (k.time < 0) fail(where, "time before 0");
    const json& v = j[1];
    // Accepts an array of lo to hi numbers and fills the key, with z 0 when only two are given. On
    // a mismatch it returns false before touching k, leaving the caller to word the error.
    auto numbers = [&](std::size_t lo, std::size_t hi) {
        if (!v.is_array() || v.size() < lo || v.size() > hi ||
            !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
            return false;
        k.dims = static_cast<int>(v.size());
        k.value = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
        return true;
    };
    switch (prop) {
        case anim_property::active:
            if (!v.is_boolean()) fail(where, "expected true or false");
            k.flag = v.get<bool>();
            break;
        case anim_property::rotation:
        case anim_property::alpha:
            if (!v.is_number()) fail(where, "expected a number");
            k.value = {v.get<float>(), 0, 0};
            break;
        case anim_property::scale:
            if (v.is_number()) {
                // A single number scales x and y and sets z to 1. dims stays 1, which tells this
                // form apart from [x, y], where dims is 2 and z is 0.
                k.value = {v.get<float>(), v.get<float>(), 1};
                break;
            }
            if (!numbers(2, 3)) fail(where, "expected a number, [x, y] or [x, y, z]");
            break;
        case anim_property::position:
            if (!numbers(2, 3)) fail(where, "expected [x, y] or [x, y, z]");
            break;
    }
    return k;
}

op_arg read_arg(const json& v, const std::string& where) {
    if (v.is_boolean()) return op_arg::of(v.get<bool>());
    // Integers must be tested before is_number(), which accepts them too: 3 becomes an int
    // argument and 3.0 a float.
    if (v.is_number_integer()) return op_arg::of(v.get<int>());
    if (v.is_number()) return op_arg::of(v.get<float>());
    if (v.is_string()) return op_arg::of(v.get<std::string>());
    fail(where, "expected true/false, a number or text");
}

std::vector<animation_state> parse(const json& j) {
    if (!j.is_array()) fail("states", "expected a list of states");
    std::vector<animation_state> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string where = "states[" + std::to_string(i) + "]";
        const json& s = j[i];
        check_keys(s, where, {"name", "length", "loop", "speed", "next", "tracks", "events", "transitions"});
        animation_state st;
        st.name = text_of(s, "name", where, true);
        where += " \"" + st.name + "\"";
        st.loop = flag_of(s, "loop", false, where);
        st.speed = number_of(s, "speed", 1, where);
        st.next = text_of(s, "next", where, false);
        // Collects the latest key or event time, which serves as the default length once tracks
        // and events are read.
        float last = 0;
        if (s.contains("tracks")) {
            if (!s["tracks"].is_array()) fail(where + ".tracks", "expected a list");
            for (std::size_t t = 0; t < s["tracks"].size(); ++t) {
                std::string tw = where + ".tracks[" + std::to_string(t) + "]";
                const json& tj = s["tracks"][t];
                check_keys(tj, tw, {"path", "property", "curve", "keys"});
                anim_track tr;
                tr.path = text_of(tj, "path", tw, false);
                if (!tj.contains("property")) fail(tw, "needs \"property\"");
                tr.property = pick<anim_property>(tj["property"], property_names, tw + ".property");
                if (tj.contains("curve"))
                    tr.curve = pick<anim_curve>(tj["curve"], curve_names, tw + ".curve");
                // Applied after the curve is read, so an active track may name another valid curve
                // without effect, but an unknown name still fails.
                if (tr.property == anim_property::active) tr.curve = anim_curve::constant;
                // Rejecting an empty list here is what makes keys.back() valid below.
                if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty())
                    fail(tw, "needs \"keys\": [[time, value], ...]");
                for (std::size_t k = 0; k < tj["keys"].size(); ++k)
                    tr.keys.push_back(
                        read_key(tj["keys"][k], tr.property, tw + ".keys[" + std::to_string(k) + "]"));
                // Keys may be written in any order. The stable sort keeps keys with equal times in
                // their written order, so two keys at 0.5 make a jump from the first value to the
                // second.
                std::stable_sort(tr.keys.begin(), tr.keys.end(),
                                 [](const anim_key& a, const anim_key& b) { return a.time < b.time; });
                last = std::max(last, tr.keys.back().time);
                st.tracks.push_back(std::move(tr));
            }
        }
        if (s.contains("events")) {
            if (!s["events"].is_array()) fail(where + ".events", "expected a list");
            for (std::size_t e = 0; e < s["events"].size(); ++e) {
                std::string ew = where + ".events[" + std::to_string(e) + "]";
                const json& ej = s["events"][e];
                check_keys(ej, ew, {"time", "op", "arg"});
                anim_event ev;
                ev.time = number_of(ej, "time", 0, ew);
                if (ev.time < 0) fail(ew, "time before 0");
                ev.op = text_of(ej, "op", ew, true);
                if (ev.op.empty()) fail(ew + ".op", "empty operation name");
                if (ej.contains("arg")) ev.arg = read_arg(ej["arg"], ew + ".arg");
                last = std::max(last, ev.time);
                st.events.push_back(std::move(ev));
            }
        }
        if (s.contains("transitions")) {
            if (!s["transitions"].is_array()) fail(where + ".transitions", "expected a list");
            for (std::size_t t = 0; t < s["transitions"].size(); ++t) {
                std::string tw = where + ".transitions[" + std::to_string(t) + "]";
                const json& tj = s["transitions"][t];
                check_keys(tj, tw, {"to", "trigger", "bool", "value"});
                anim_transition tr;
                tr.to = text_of(tj, "to", tw, true);
                tr.trigger = text_of(tj, "trigger", tw, false);
                tr.bool_name = text_of(tj, "bool", tw, false);
                tr.value = flag_of(tj, "value", true, tw);
                // Equal emptiness means both or neither were given; exactly one condition must be
                // named.
                if (tr.trigger.empty() == tr.bool_name.empty())
                    fail(tw, "needs one of \"trigger\" or \"bool\"");
                st.transitions.push_back(std::move(tr));
            }
        }
        // With a last key at 0.5 and an event at 0.7 the length defaults to 0.7. A given length is
        // taken as it stands, even when it is shorter than that.
        st.length = number_of(s, "length", last, where);
        if (st.length < 0) fail(where + ".length", "below 0");
        out.push_back(std::move(st));
    }
    // Names are checked only after every state is read, so next and transitions can refer to
    // states further down the list.
    std::set<std::string> names;
    for (auto& st : out)
        if (!names.insert(st.name).second) fail("states", "two states named \"" + st.name + "\"");
    for (auto& st : out) {
        // An empty next is allowed and means no follow-up state; a transition's target must always
        // exist.
        if (!st.next.empty() && !names.count(st.next))
            fail("state \"" + st.name + "\".next", "no state named \"" + st.next + "\"");
        for (auto& tr : st.transitions)
            if (!names.count(tr.to))
                fail("state \"" + st.name + "\" transition", "no state named \"" + tr.to + "\"");
    }
    return out;
}

// Maps the fraction between two keys to a blend weight: at 0.25, linear gives 0.25 and smooth
// about 0.156. Constant gives 0, holding the earlier key until the next one is reached.
float shape(anim_curve c, float f) {
    switch (c) {
        case anim_curve::linear:
            return f;
        case anim_curve::smooth:
            return f * f * (3 - 2 * f);
        case anim_curve::constant:
            return 0;
    }
    return f;
}

}  // namespace

anim_key anim_track::sample(float t) const {
    if (keys.empty()) return {};
    // These two returns hold the end keys and also cover a single-key track. The returned key
    // keeps its own time rather than t.
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Here t lies strictly between the first and last times, so the search finds neither begin()
    // nor end() and both neighbours exist. This holds only while keys are sorted.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const anim_key& k) { return v < k.time; });
    const anim_key& b = *it;
    const anim_key& a = *(it - 1);
    float span = b.time - a.time;
    float f = span > 0 ? shape(curve, (t - a.time) / span) : 1;
    // Copying the earlier key carries over its flag and dims, which are not blended: with false at
    // 0 and true at 0.3, an active track reads false at 0.2.
    anim_key out = a;
    out.time = t;
    // For linear scale keys 1 at 0 and 1.2 at 0.25, t = 0.125 gives a weight of 0.5 and a scale of
    // 1.1.
    out.value = lerp(a.value, b.value, f);
    return out;
}

// Runs the full parse and discards the states; an empty result means the data is valid, otherwise
// it holds the first error found.
std::string field_codec<std::vector<animation_state>>::check(const json& j, const field_context&) {
    try {
        parse(j);
        return "";
    } catch (const parse_error& e) {
        return e.message;
    }
}

void field_codec<std::vector<animation_state>>::read(const json& j, std::vector<animation_state>& v,
                                                     const field_context&) {
    try {
        // parse returns a fresh list, so v is replaced as a whole and never mixed with its earlier
        // states.
        v = parse(j);
    } catch (const parse_error&) {
        v.clear();  // unreachable after a passed check
    }
}

}  // namespace engine
