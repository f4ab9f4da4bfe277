// GunMovement2D: the gallery's gun on its own. A tap on the shooting area (`ClickEvent`) moves the
// crosshair to the touch and turns the gun toward it; nothing happens while gameplay is halted.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class GunMovement2D : public engine::component {
public:
    engine::handle<engine::object> gun;
    engine::handle<engine::object> crossHair;
    engine::vec2 direction{};
    float angle = 0;
    engine::vec3 mousePos{};

    void ClickEvent();
};
