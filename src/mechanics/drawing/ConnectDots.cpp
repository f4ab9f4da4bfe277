/*
 * Keeps a line renderer in step with a list of moving objects: SetUpLine stores the list and sizes
 * the line, and update then rewrites the positions every frame.
 */
#include "src/mechanics/drawing/ConnectDots.h"

#include <string>

void ConnectDots::SetUpLine(const std::vector<engine::handle<engine::object>>& points) {
    if (engine::line_renderer* l = lr.get()) l->set_position_count(static_cast<int>(points.size()));
    _points = points;
}

// Starting from 4, four calls show 3, 2, 1 and 0; a fifth takes the counter to -1 and leaves the
// label at 0.
void ConnectDots::UpdateLineCounter() {
    lineCounter -= 1;
    if (lineCounter >= 0)
        if (engine::ui_text* t = lineCounterText.get())
            t->set_text("Lines Available : " + std::to_string(lineCounter));
}

void ConnectDots::update() {
    engine::line_renderer* l = lr.get();
    if (!l) return;
    // An object that is gone keeps its index, so the points after it do not shift.
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (engine::object* o = _points[i].get())
            l->set_position(static_cast<int>(i), o->transform().position());
}
