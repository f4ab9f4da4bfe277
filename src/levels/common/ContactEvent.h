// ContactEvent: a target that runs its `onContact` bindings the first time something tagged `tag` touches
// it (a solid contact or an entry into its trigger area), for levels that decide a drop in the template.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

class ContactEvent : public engine::component {
public:
    std::string tag = "DargTool";
    engine::event onContact;
    bool fired = false;

    void on_collision_enter(const engine::contact& c) override { touched(c); }
    void on_trigger_enter(const engine::contact& c) override { touched(c); }

private:
    void touched(const engine::contact& c);
};
