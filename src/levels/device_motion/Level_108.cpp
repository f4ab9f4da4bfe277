/*
 * Runs the level as a chain of one-time steps: the orientation handler arms the shake handler, and
 * that one starts the pouring routine. isGameover marks the flip as done, not the level as won.
 */
#include "src/levels/device_motion/Level_108.h"

#include "src/levels/device_motion/Accelerometer.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/gestures/CheckMobileRotation.h"

using mindbend::drop::hide;
using mindbend::drop::play_stage_clip;
using mindbend::drop::show;

// Prefers the detector that announced itself in awake() and falls back on the one set in the
// template, so adding and removing the handler work with either.
Accelerometer* Level_108::detector() const {
    if (Accelerometer* a = Accelerometer::instance.get()) return a;
    return shakeScript.get();
}

void Level_108::start() {
    CheckMobileRotation::OnOrientationChange.subscribe(this, [this] { flipped(); });
}

void Level_108::on_destroy() {
    if (Accelerometer* a = detector()) a->OnShake.remove(this);
}

void Level_108::flipped() {
    // The watcher's event keeps no removable handlers; isGameover ends this one's work after the flip.
    if (isGameover || CheckMobileRotation::orientation != mobileSide) return;
    show(bottleFlipped.get());
    hide(bottleUnflipped.get());
    if (Accelerometer* a = shakeScript.get()) a->set_enabled(true);
    isGameover = true;
    if (Accelerometer* a = detector()) a->OnShake.add(this, [this] { shaken(); });
    CheckMobileRotation::isAlive = false;
}

void Level_108::shaken() {
    start_routine(pour());
    // Removed at once because a shake raises the event on several frames, and each would pour
    // again. raise() runs a copy of the handler, so it may remove itself.
    if (Accelerometer* a = detector()) a->OnShake.remove(this);
}

engine::routine Level_108::pour() {
    show(ketchupInAir.get());
    play_stage_clip(*this, 0);
    co_await engine::wait_seconds(pour_seconds);
    hide(ketchupInAir.get());
    show(ketchupOnFood.get());
    play_stage_clip(*this, 1);
    AnswerRight();
}
