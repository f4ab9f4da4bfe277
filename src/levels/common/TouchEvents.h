// TouchEvents: template bindings for touches on a world object, from any finger. `pointer_down` runs when
// a finger goes down with this object's collider topmost under it, `pointer_up` when that finger lifts or
// is cancelled, and `click` when it lifts over the object again. New presses and clicks are ignored while
// gameplay is halted or the input switch (the gameplay screen's event system) is hidden, and a finger
// that went down on the UI never touches the world; a release always reaches `pointer_up`, so a held
// state bound to press and release cannot stick while the object is in play.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

class TouchEvents : public engine::component {
public:
    engine::event pointer_down;
    engine::event pointer_up;
    engine::event click;

    // Fingers now held on this object.
    const std::vector<int>& held_fingers() const { return held_; }

    void update() override;
    void on_disable() override;

private:
    bool accepting_input() const;

    std::vector<int> held_;
};
