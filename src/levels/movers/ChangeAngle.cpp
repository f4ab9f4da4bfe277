/*
 * Steps three mirrors through fixed angles and tests the combination after each tap. A match
 * starts the light trail and schedules `HeatTea`, which gives the verdict, so the win comes after
 * the light has had time to run.
 */
#include "src/levels/movers/ChangeAngle.h"

#include <cmath>

#include "engine/physics/shape_colliders.h"
#include "src/levels/drop_counter/drop_support.h"

// Whole degrees make the equality tests in `AngleChange` and `check` reliable: 199.99 reads as
// 200, and -160 becomes 200 after the shift by 360.
int ChangeAngle::rounded_angle(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360;
    return static_cast<int>(std::nearbyint(z));  // the default rounding mode: halves to even
}

void ChangeAngle::AngleChange(int mirror) {
    engine::object* m = mirror == 1   ? mirror1.get()
                        : mirror == 2 ? mirror2.get()
                        : mirror == 3 ? mirror3.get()
                                      : nullptr;
    if (m) {
        float& z = m->transform().local_rotation;
        const int r = rounded_angle(z);
        // Mirror 2 counts down and wraps from 160 to 220; the others count up and wrap from 60 to
        // 0.
        if (mirror == 2) {
            if (r == 160)
                z = 220;
            else if (r <= 220)
                z = static_cast<float>(r) - step_degrees;
        } else {
            if (r == 60)
                z = 0;
            else if (r >= 0)
                z = static_cast<float>(r) + step_degrees;
        }
        check();
    }
    // The clip plays for an index that names no mirror as well.
    mindbend::drop::play_stage_clip(*this, 0);
}

void ChangeAngle::check() {
    auto angle = [](const engine::handle<engine::object>& o) {
        // A missing mirror reads as -1, which matches no target, so the pointers used after the
        // test below are not null.
        return o ? rounded_angle(o->transform().local_rotation) : -1;
    };
    if (angle(mirror1) != 20 || angle(mirror2) != 200 || angle(mirror3) != 20) return;
    for (auto* m : {mirror1.get(), mirror2.get(), mirror3.get()})
        if (auto* box = m->get_component<engine::box_collider>()) box->set_enabled(false);
    mindbend::drop::hide(torchOff.get());
    mindbend::drop::show(torchOn.get());
    if (MoveOnPoints* trail = trailMove.get()) trail->allowTrailMove = true;
    invoke("HeatTea", report_seconds);
}

void ChangeAngle::HeatTea() {
    if (engine::particle_system* steam = hotTea.get()) steam->play();
    AnswerRight();
}
