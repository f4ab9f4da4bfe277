// DrawingLevel: a shape traced against markers. While the pointer is held the stroke grows in
// `drawnLine`; at each release the whole line, spread evenly over as many points as there are markers,
// is compared point by point with the markers in order: a point closer than `accuracyThreshold` to its
// marker matches, and the verdict (logged) is the share of matches against the same threshold. With a
// `stage` the verdict also ends the level: right at or above the threshold, wrong below.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "src/mechanics/drawing/drawing_support.h"

class BaseStage;

class DrawingLevel : public engine::component {
public:
    engine::handle<engine::line_renderer> drawnLine;
    std::vector<engine::handle<engine::object>> actualImagePoints;
    float accuracyThreshold = 0.9f;
    engine::handle<BaseStage> stage;  // optional: the judge the verdict goes to
    float accuracyPercentage = 0;     // the last verdict's share of matching markers

    // The share of markers matched by `line` (0 for no markers or no line).
    static float accuracy(const std::vector<engine::vec3>& line, const std::vector<engine::vec2>& markers,
                          float tolerance);

    void start() override;
    void update() override;

private:
    void judge();
    mindbend::drawing::stroke_recorder stroke_;
};
