// DrawLine: free drawing that judges nothing. A press clears the drawing; while the pointer is held each
// new point (a repeated point is skipped) extends the line. Without a line renderer or a camera it makes
// its own (a white additive line 0.3 wide; the main camera, or one of its own) and says so in the log.
// Subclasses may replace any step.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

class DrawLine : public engine::component {
public:
    engine::handle<engine::line_renderer> m_LineRenderer;
    engine::handle<engine::camera> m_Camera;
    std::vector<engine::vec3> m_Points;

    static constexpr float default_width = 0.3f;

    virtual engine::line_renderer* lineRenderer() const { return m_LineRenderer.get(); }
    virtual engine::camera* camera() const { return m_Camera.get(); }
    virtual const std::vector<engine::vec3>& points() const { return m_Points; }

    void awake() override;
    void update() override;
    virtual void Reset();
    virtual void CreateDefaultLineRenderer();
    virtual void CreateDefaultCamera();
};
