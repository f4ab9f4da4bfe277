// OnCollision148: one dot of level 148. It remembers for good that the drawn line (the object tagged
// "Points") has touched it.
#pragma once

#include "engine/core/component.h"

class OnCollision148 : public engine::component {
public:
    bool isCollide = false;

    static constexpr const char* line_tag = "Points";

    void on_collision_stay(const engine::contact& c) override { touched(c); }
    void on_trigger_stay(const engine::contact& c) override { touched(c); }

private:
    void touched(const engine::contact& c);
};
