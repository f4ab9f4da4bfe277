// touchLocation: a finger id and the marker object shown where that finger is down.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"

struct touchLocation {
    int touchId = -1;
    engine::handle<engine::object> circle;

    touchLocation(int id, engine::object* marker) : touchId(id), circle(marker) {}
};
