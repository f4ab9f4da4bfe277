// Multiple_DragInput: each finger drags its own object, so several objects move at once. The finger that
// goes down on the object owns it until it lifts; the object follows that finger directly (in a locked
// direction only toward that side), rising to `yOffSet` above it as the finger moves, never faster than
// the finger, kept in the play area and touching whatever solid collider lies on its way. Let go, it is
// dropped where it is for the targets under it to judge; with `returnStartPos` it then tweens back to
// where it started.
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

    float lift_ = 0;
    engine::vec3 last_finger_{};
};
