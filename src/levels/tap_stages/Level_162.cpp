/*
 * Runs a timed series of tap stages in which the clock and the taps both end a stage through
 * NextStage. That method compares `tapCount` with the stage's `tapsNeed`, then either resets clock
 * and count for the next stage or passes the verdict to finish. Once `isGamerOver` is set, later
 * taps and stage changes are ignored.
 */
#include "src/levels/tap_stages/Level_162.h"

#include "src/levels/common/level_support.h"
#include "src/levels/tap_stages/tap_stage_support.h"

using mindbend::level::halted;
using mindbend::level::set_text;

void Level_162::start() {
    currenTime = maxTime;
    countdown_ = start_routine(countdown());
}

engine::routine Level_162::countdown() {
    while (!isGamerOver) {
        while (halted()) co_await engine::wait_frames(1);
        co_await engine::wait_seconds(1);
        // A halt that is on when the wait ends leaves that second uncounted.
        if (halted()) continue;
        currenTime -= 1;
        set_text(timerText, mindbend::tap_stages::seconds_text(currenTime));
        if (currenTime <= 0) NextStage();
    }
}

void Level_162::finish(bool right) {
    stop_routine(countdown_);
    countdown_ = 0;
    set_text(timerText, mindbend::tap_stages::stopped_text);
    if (right)
        AnswerRight();
    else
        AnswerWrong();
    isGamerOver = true;
}

void Level_162::IncrementTap() {
    if (isGamerOver || totalStages.empty()) return;
    tapCount += 1;
    const int need = totalStages[static_cast<std::size_t>(currentStage)].tapsNeed;
    if (currentStage + 1 == static_cast<int>(totalStages.size())) {
        // The last stage wins on the exact tap, without waiting for its clock.
        if (tapCount == need) finish(true);
        return;
    }
    if (tapCount == need) NextStage();
}

void Level_162::NextStage() {
    if (isGamerOver || totalStages.empty()) return;
    const std::size_t here = static_cast<std::size_t>(currentStage);
    // Taps arrive here with a matching count, so a mismatch means the clock ran out first.
    if (tapCount != totalStages[here].tapsNeed) {
        finish(false);
        return;
    }
    // The clock ran out on a last stage that wanted no taps: it was left alone, as asked.
    if (here + 1 == totalStages.size()) {
        finish(true);
        return;
    }
    // With `maxTime` 3 a new stage starts at 2. The countdown's current wait is not restarted, so
    // after a tap the first tick can come in under a second.
    currenTime = maxTime - 1;
    set_text(timerText, mindbend::tap_stages::seconds_text(currenTime));
    currentStage += 1;
    tapCount = 0;
    mindbend::tap_stages::show_stage(totalStages, here, here + 1);
}

void Level_162::WrongObjectTapped(engine::transform* t) {
    if (isGamerOver) return;
    isGamerOver = true;
    stop_routine(countdown_);
    countdown_ = 0;
    set_text(timerText, mindbend::tap_stages::stopped_text);
    PlaceMark(t);
    AnswerWrong();
}
