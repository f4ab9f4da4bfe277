#include "src/levels/device_motion/Level_84.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/gestures/CheckMobileRotation.h"

void Level_84::start() {
    CheckMobileRotation::OnOrientationChange.subscribe(this, [this] { orientation_changed(); });
}

void Level_84::orientation_changed() {
    // The watcher's event keeps no removable handlers; being solved ends this one's work.
    if (isGameOver || CheckMobileRotation::orientation != side) return;
    isGameOver = true;
    mindbend::drop::toggle(objsToEnable, objsToDisable);
    AnswerRight();
    mindbend::drop::play_once(audioSource.get(), clip);
}
