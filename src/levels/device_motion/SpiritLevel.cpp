/*
 * Turns the accelerometer reading into the frame's angle in the room, shows it through the bubble,
 * and times how long the angle stays level or fallen. Whichever timer first reaches holdTime ends
 * the stage, and isGameOver then stops further updates.
 */
#include "src/levels/device_motion/SpiritLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "src/levels/common/level_support.h"
#include "src/levels/drop_counter/drop_support.h"

std::optional<float> SpiritLevel::roomAngle() const {
    const engine::object* f = frame.get();
    const engine::input_system* input = engine::input_system::of(rt());
    if (!f || !input) return std::nullopt;
    const engine::vec3 g = input->acceleration();
    if (std::hypot(g.x, g.y) < flat_pull) return std::nullopt;
    // Rolled clockwise by r, the phone feels gravity at (sin r, -cos r) along its own axes.
    const float roll = std::atan2(g.x, -g.y) * engine::rad_to_deg;
    // Wraps the difference into -180 to 180, so a frame at 350 with a roll of 20 gives -30, not
    // 330.
    return std::remainder(f->transform().rotation() - roll, 360.0f);
}

void SpiritLevel::update() {
    if (isGameOver || mindbend::level::halted()) return;
    const std::optional<float> angle = roomAngle();
    if (!angle) {
        // An unknown angle breaks the hold: both timers start again from zero.
        levelFor_ = fallenFor_ = 0;
        return;
    }
    if (engine::object* b = bubble.get()) {
        // With the defaults, 15 degrees is half of bubble_range and moves the bubble 0.4 units;
        // beyond 30 degrees it stays at the end.
        const float shift = std::clamp(*angle / bubble_range, -1.0f, 1.0f) * travel;
        b->transform().local_position.x = shift;
    }
    const float dt = static_cast<float>(rt().time().delta);
    // One frame outside the range resets its timer, so the hold must be unbroken.
    levelFor_ = std::abs(*angle) <= tolerance ? levelFor_ + dt : 0;
    fallenFor_ = std::abs(*angle) >= fallAngle ? fallenFor_ + dt : 0;
    if (levelFor_ >= holdTime) {
        isGameOver = true;
        mindbend::drop::toggle(objsToEnable, objsToDisable);
        AnswerRight();
    } else if (fallenFor_ >= holdTime) {
        isGameOver = true;
        mindbend::drop::toggle(objsOnFall, objsToDisable);
        AnswerWrong();
    }
}
