// Multiple_DragInput: each finger drags its own object, so several objects move at once. The finger that
// goes down on the object owns it until it lifts; the object jumps up by `yOffSet` when grabbed and then
// follows that finger directly, in a locked direction only toward that side. Released with
// `returnStartPos`, it tweens back to where it started.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/input_system.h"
#include "src/mechanics/drag/drag_directions.h"

class Multiple_DragInput : public engine::component {
public:
    int itemId = 0;
    engine::vec2 startPos{};
    bool returnStartPos = false;
    DragDirection dragDirection = DragDirection::Both;
    float yOffSet = 0;
    bool allowMovement = true;
    bool isDragging = false;
    int associatedTouchId = -1;
    engine::vec3 offset{};
    engine::vec3 touchPosition{};
    engine::vec3 screenWorldToPointPos{};

    static constexpr float finger_depth = 10;
    static constexpr float return_seconds = 0.25f;

    void start() override;
    void update() override;

private:
    void touch_began(const engine::touch& t);
    void touch_moved(const engine::touch& t);
    void touch_ended();
};
