// ContactEvent: runs `onContact` when an object tagged `tag` begins to touch this one, by collision or
// by trigger entry, while the component is enabled. With `once` only the first such contact runs it.
// Templates use it to bind a landing, an arrival or a drop to a stage's answer operations.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

class ContactEvent : public engine::component {
public:
    std::string tag = "DargTool";
    engine::event onContact;
    bool once = false;
    bool fired = false;  // a contact has run the bindings

    void on_collision_enter(const engine::contact& c) override { touched(c); }
    void on_trigger_enter(const engine::contact& c) override { touched(c); }

private:
    void touched(const engine::contact& c);
};
