// ObjectSwitch: lets template bindings show and hide objects (`Show`, `Hide`, with the object as the
// argument), for pictures that change in answer to a tap without deciding the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class ObjectSwitch : public engine::component {
public:
    void Show(engine::object* o) {
        if (o) o->set_active(true);
    }
    void Hide(engine::object* o) {
        if (o) o->set_active(false);
    }
};
