/*
 * Pulls a strayed object back to the nearest point of the rectangle.
 */
#include "src/levels/common/KeepInPlayArea.h"

#include <algorithm>

#include "engine/core/object.h"

void KeepInPlayArea::late_update() {
    engine::transform& t = transform();
    const engine::vec3 p = t.position();
    // `std::clamp` needs each minimum to be no greater than its maximum. With the defaults, x = 6
    // becomes 4.6.
    const engine::vec3 kept{std::clamp(p.x, areaMin.x, areaMax.x), std::clamp(p.y, areaMin.y, areaMax.y),
                            p.z};
    if (kept.x != p.x || kept.y != p.y) t.set_position(kept);
}
