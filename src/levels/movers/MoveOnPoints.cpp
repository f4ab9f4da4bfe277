/*
 * Walks an object along a list of points, at most one index per frame. Movement waits for
 * `allowTrailMove`, but the reach test does not, so an object already resting on its point moves
 * on to the next index beforehand.
 */
#include "src/levels/movers/MoveOnPoints.h"

#include <cmath>

#include "engine/core/runtime.h"

void MoveOnPoints::update() {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (currentPoint < 0 || static_cast<std::size_t>(currentPoint) >= wayPoints.size()) return;
    engine::object* point = wayPoints[static_cast<std::size_t>(currentPoint)].get();
    if (!point) return;
    engine::transform& t = transform();
    const engine::vec2 to = point->transform().position().xy();
    if (allowTrailMove) {
        const engine::vec2 from = t.position().xy();
        const engine::vec2 d{to.x - from.x, to.y - from.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const float step = speed * static_cast<float>(rt().time().delta);
        // At speed 3 a 0.02 second frame covers 0.06 units. A shorter distance, zero included,
        // lands on the point without dividing.
        const engine::vec2 next =
            len <= step ? to : engine::vec2{from.x + d.x / len * step, from.y + d.y / len * step};
        t.set_position({next.x, next.y, 0});
    }
    const engine::vec2 here = t.position().xy();
    const float dx = to.x - here.x, dy = to.y - here.y;
    if (std::sqrt(dx * dx + dy * dy) < reach_radius &&
        static_cast<std::size_t>(currentPoint) + 1 < wayPoints.size())
        currentPoint += 1;
}
