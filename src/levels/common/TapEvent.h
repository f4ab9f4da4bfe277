// TapEvent: a world object that answers a tap. A press and release on its collider (the finger still on
// it) runs the `onTap` bindings; with its collider off, or the object hidden, it takes no taps.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class TapEvent : public engine::component {
public:
    engine::event onTap;

    void on_pointer_up_as_button() override;
};
