// ClampPositions: keeps an object on screen. After every frame's movement it clamps `player`'s world
// position into the main camera's view width and the middle third of its height; z is left alone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class ClampPositions : public engine::component {
public:
    engine::handle<engine::object> player;

    void ClampPosition();

    // After update, so a drag made this frame is clamped before it is drawn.
    void late_update() override { ClampPosition(); }
};
