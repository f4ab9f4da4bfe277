// Animator states as template data. Each state is a clip: keyframe tracks that drive a property of the
// animator's object or of a descendant by path, events that call an operation by name at a time, and
// transitions to other states.
//
//   "states": [{"name": "Pop", "length": 0.5, "loop": false, "next": "Idle",
//               "tracks": [{"property": "scale", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]]},
//                          {"path": "Star", "property": "active", "keys": [[0, false], [0.3, true]]}],
//               "events": [{"time": 0.5, "op": "Done", "arg": 3}],
//               "transitions": [{"to": "Idle", "trigger": "Reset"}, {"to": "Open", "bool": "open"}]}]
//
// Properties: position ([x, y] or [x, y, z], local), rotation (degrees), scale (a number or [x, y]),
// alpha (of the target's components with an alpha) and active (true/false). Curves: "linear" (the
// default), "smooth" or "constant"; active tracks are always constant. A state's length defaults to its
// last key or event.
#pragma once

#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace engine {

enum class anim_property { position, rotation, scale, alpha, active };
enum class anim_curve { linear, smooth, constant };

struct anim_key {
    float time = 0;
    vec3 value;    // rotation, alpha: x; scale with one number: x and y
    int dims = 1;  // how many numbers the key gave
    bool flag = false;
};

struct anim_track {
    std::string path;  // from the animator's object; "" is the object itself
    anim_property property = anim_property::position;
    anim_curve curve = anim_curve::linear;
    std::vector<anim_key> keys;  // sorted by time

    // The value at time t (keys held before the first and after the last).
    anim_key sample(float t) const;
};

struct anim_event {
    float time = 0;
    std::string op;  // an operation of a component on the animator's object
    op_arg arg;
};

struct anim_transition {
    std::string to;
    std::string trigger;    // taken when this trigger is set (and consumes it)
    std::string bool_name;  // or when this bool has `value`
    bool value = true;
};

struct animation_state {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::string next;  // played when a non-looping state ends
    std::vector<anim_track> tracks;
    std::vector<anim_event> events;
    std::vector<anim_transition> transitions;
};

template <>
struct field_codec<std::vector<animation_state>> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, std::vector<animation_state>& v, const field_context& ctx);
};

}  // namespace engine
