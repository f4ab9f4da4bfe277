/*
 * Reduces the arriving item's rotation to a whole degree and wins if it matches one of four
 * angles; after a mismatch the item keeps its collider and can try again.
 */
#include "src/levels/placements/OnCollision150.h"

#include <cmath>

#include "engine/physics/shape_colliders.h"
#include "src/levels/drop_counter/drop_support.h"

int OnCollision150::rounded_angle(float degrees) {
    // fmod keeps the sign: -510 gives -150, which the next line turns into 210.
    double a = std::fmod(static_cast<double>(degrees), 360.0);
    if (a < 0) a += 360.0;
    const int r = static_cast<int>(std::nearbyint(a));  // the default rounding: halves to even
    // 359.7 rounds to 360, the same direction as 0.
    return r == 360 ? 0 : r;
}

bool OnCollision150::accepts(int angle) const {
    return angle == firstAngle || angle == secondAngle || angle == thirdAngle || angle == fourthAngle;
}

void OnCollision150::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    if (!accepts(rounded_angle(item->transform().rotation()))) {
        if (isFail) AnswerWrong();
        return;
    }
    if (auto* box = item->get_component<engine::box_collider>()) box->set_enabled(false);
    for (const auto& o : objectsToDisable) mindbend::drop::hide(o.get());
    for (const auto& o : objectsToEnable) mindbend::drop::show(o.get());
    AnswerRight();
}
