// KeepInPlayArea: keeps an item that stays where it is dropped inside the level's play area, so a flick
// past the screen's edge or under the buttons never leaves it out of reach. After each frame's movement
// the object's world x and y are clamped to the rectangle from `areaMin` to `areaMax`; z is left alone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class KeepInPlayArea : public engine::component {
public:
    engine::vec2 areaMin{-4.6f, -5.5f};
    engine::vec2 areaMax{4.6f, 4.4f};

    void late_update() override;
};
