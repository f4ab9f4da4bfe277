/*
 * Runs a countdown that ends by giving a physics body gravity. The first text and the canvas
 * camera are set at start, and each frame then lowers the time until isGameOver stops it.
 */
#include "src/levels/timed_runs/Level_155.h"

#include "engine/core/runtime.h"
#include "src/levels/common/level_support.h"
#include "src/levels/timed_runs/timed_run_support.h"

using mindbend::level::set_text;

void Level_155::start() {
    set_text(timeText, mindbend::timed_runs::seconds_text(currentTime));
    mindbend::timed_runs::bind_to_main_camera(rt(), timerCanvas);
}

void Level_155::update() {
    if (mindbend::level::halted() || isGameOver) return;
    currentTime -= static_cast<float>(rt().time().delta);
    set_text(timeText, mindbend::timed_runs::clock_text(currentTime));
    if (currentTime < 0) {
        if (engine::rigid_body* cage = cageRB.get()) cage->gravity_scale = 1;
        // Set even when no cage is bound, so expiry is handled once.
        isGameOver = true;
    }
}
