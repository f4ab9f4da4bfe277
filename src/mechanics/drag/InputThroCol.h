// InputThroCol: relays a DragInput's dragging state to a transform task. The DragInput writes IsDrag on
// every change; a Drag task that names this relay reads it instead of its own drag component.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class DragInput;

class InputThroCol : public engine::component {
public:
    engine::handle<DragInput> Draginput;
    bool IsDrag = false;
    bool TaskActive = false;
    int TaskNumbr = 0;
};
