// What a contact or trigger callback is told about the other party.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class object;
class component;

struct contact {
    handle<object> other;              // the other object
    handle<component> other_collider;  // the other object's collider
    handle<component> own_collider;    // this object's collider in the contact
    std::string other_tag;             // the other's tag when the contact was made
    std::vector<vec2> points;          // world contact points (empty for triggers)
    vec2 normal{};
};

}  // namespace engine
