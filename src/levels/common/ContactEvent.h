// ContactEvent: runs `onContact` when an object tagged `tag` begins to touch this one, by collision or
// by trigger. Templates use it to bind a landing or an arrival to a stage's answer operations.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

class ContactEvent : public engine::component {
public:
    std::string tag;
    engine::event onContact;

    void on_collision_enter(const engine::contact& c) override { touched(c); }
    void on_trigger_enter(const engine::contact& c) override { touched(c); }

private:
    void touched(const engine::contact& c);
};
