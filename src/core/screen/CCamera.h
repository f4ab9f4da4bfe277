// CCamera: fits an orthographic camera to the screen so that a design area (minWidth..maxWidth by
// minHeight..maxHeight pixels, 100 pixels per world unit) stays in view on any aspect ratio. Screens
// within the design's range of aspect ratios show it at its design size; a screen narrower (landscape)
// or taller (portrait) than the range shows more of the world so the full design width stays visible.
// It fits when created and again whenever the screen size changes, then raises onScreenSizeChanged.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"

class CCamera : public engine::component {
public:
    bool landscape = false;
    float minWidth = 1080;
    float minHeight = 1920;
    float maxWidth = 1080;
    float maxHeight = 1920;
    float virtualWidth = 0;  // visible area in pixels, written by each fit
    float virtualHeight = 0;
    int screenWidth = 0;  // the screen size of the last fit
    int screenHeight = 0;
    float aspect = 0;
    engine::handle<engine::camera> cam;
    bool matchWidth = false;
    float width = 0;  // fitted half extents in world units
    float height = 0;
    float minAspect = 0;
    float maxAspect = 0;
    engine::event onScreenSizeChanged;

    float GetWidth() const { return width; }
    float GetHeight() const { return height; }

    void awake() override;
    void update() override;

private:
    void fit();
    void set_up_landscape();
    void set_up_portrait();
};
