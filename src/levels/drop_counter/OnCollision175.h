// OnCollision175: the helper of level 175 who takes the "Correct_Item" handed to him. The item (or the
// nearest object above it with a DragInput) stops being draggable and stays; the item's own TweenAnimation
// plays; `boy2` shows for a second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class OnCollision175 : public engine::component {
public:
    engine::handle<engine::object> boy2;

    static constexpr const char* item_tag = "Correct_Item";
    static constexpr double show_seconds = 1;

    // Hides `boy2` (run a second after the hand-over).
    void EnableBoy();

    void on_collision_enter(const engine::contact& c) override;
};
