// ResizeImage: scales its object to the screen width. On its first frame it multiplies the x and y
// local scale by screen width / referenceResolution.x (z is left alone) and logs the camera's pixel size.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

class ResizeImage : public engine::component {
public:
    engine::vec2 referenceResolution{1920, 1080};
    engine::handle<engine::camera> camera;

    void ResizeObject();

    void start() override;
};
