// AssignCamera: binds the canvas on its object to the scene's main camera on the first frame, so a
// level's own canvas draws with the camera that shows the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"

class AssignCamera : public engine::component {
public:
    engine::handle<engine::canvas> _canvas;

    void start() override;
};
