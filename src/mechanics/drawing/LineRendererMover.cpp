/*
 * Turns the pen's collisions into points of the line, keeping the pen as the last entry once a dot
 * has joined.
 */
#include "src/mechanics/drawing/LineRendererMover.h"

#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drawing/ConnectDots.h"

void LineRendererMover::start() {
    di = game_object().get_component<DragInput>();
}

void LineRendererMover::update() {
    DragInput* d = di.get();
    if (!d || !d->isDragging) return;
    draggingStarted = true;
    if (ConnectDots* l = line.get()) l->SetUpLine(points);
}

void LineRendererMover::on_collision_enter(const engine::contact& c) {
    DragInput* d = di.get();
    engine::object* dot = c.other.get();
    if (!d || !d->isDragging || !dot || c.other_tag != "Points") return;
    // Without its tag the dot fails the test above, so touching it again changes nothing.
    dot->tag = "Untagged";
    d->startPos = dot->transform().position().xy();
    // The dot takes the pen's slot and the pen is appended again: {A, pen} becomes {A, B, pen}.
    if (points.empty())
        points.push_back(dot);
    else
        points.back() = dot;
    points.push_back(&game_object());
    if (ConnectDots* l = line.get()) {
        l->SetUpLine(points);
        l->UpdateLineCounter();
    }
}
