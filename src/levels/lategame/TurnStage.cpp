/*
 * Turns orientation changes into at most one verdict. `start` subscribes, each change passes the
 * watcher's current reading through the pure function `verdict`, and `decided_` closes the stage
 * after the first real answer.
 */
#include "src/levels/lategame/TurnStage.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/gestures/CheckMobileRotation.h"

using engine::device_orientation;

std::optional<bool> TurnStage::verdict(device_orientation reading, device_orientation side,
                                       device_orientation alsoSide, device_orientation wrongSide) {
    // Tested first because unused sides hold `unknown` too: otherwise an unknown reading would
    // match the default `alsoSide` and win.
    if (reading == device_orientation::unknown) return std::nullopt;
    if (reading == side || reading == alsoSide) return true;
    if (reading == wrongSide) return false;
    return std::nullopt;
}

void TurnStage::start() {
    CheckMobileRotation::OnOrientationChange.subscribe(this, [this] { orientation_changed(); });
}

void TurnStage::orientation_changed() {
    if (decided_) return;
    const auto answer = verdict(CheckMobileRotation::orientation, side, alsoSide, wrongSide);
    if (!answer) return;
    // Set before the answer calls, so a later change returns at the top.
    decided_ = true;
    if (!*answer) {
        AnswerWrong();
        return;
    }
    mindbend::drop::toggle(objsToEnable, objsToDisable);
    AnswerRight();
    mindbend::drop::play_once(audioSource.get(), clip);
}
