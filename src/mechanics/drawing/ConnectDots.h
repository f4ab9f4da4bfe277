// ConnectDots: the line of a connect-the-dots puzzle. Each frame it runs through the world positions of
// `_points` (the dots joined so far, the pen last); UpdateLineCounter spends one of the lines available
// and shows how many are left ("Lines Available : N") while any are.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_text.h"

class ConnectDots : public engine::component {
public:
    engine::handle<engine::line_renderer> lr;
    std::vector<engine::handle<engine::object>> _points;
    engine::handle<engine::ui_text> lineCounterText;
    int lineCounter = 4;

    void SetUpLine(const std::vector<engine::handle<engine::object>>& points);
    void UpdateLineCounter();

    void update() override;
};
