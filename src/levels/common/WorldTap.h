// WorldTap: lets a world object with a collider take taps the way a UI button does. A press that starts
// and ends over the object runs `onTap`; with `once` only the first tap counts (a piece already on its
// way cannot be tapped again). Like UI taps, none are taken while the input switch is off, nor while the
// component, its collider or its object is off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class WorldTap : public engine::component {
public:
    engine::event onTap;
    bool once = false;

    void on_pointer_up_as_button() override;

private:
    bool tapped_ = false;
};
