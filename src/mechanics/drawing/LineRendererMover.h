// LineRendererMover: the pen of a connect-the-dots puzzle, beside its DragInput. While the pen is
// dragged the line runs from the first dot through the dots joined so far to the pen; a dot (tagged
// "Points") the dragged pen touches joins the line once, becomes the pen's new home and spends a line.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class ConnectDots;
class DragInput;

class LineRendererMover : public engine::component {
public:
    engine::handle<ConnectDots> line;
    std::vector<engine::handle<engine::object>> points;
    engine::handle<DragInput> di;
    bool draggingStarted = false;

    void start() override;
    void update() override;
    void on_collision_enter(const engine::contact& c) override;
};
