/*
 * Runs tap stages with an optional clock, an optional delay between stages and optional questions.
 * Taps and the countdown meet in NextStage, which checks the count and then advances or finishes.
 * `timerHalt` joins the two: it stops the clock while a delayed change is pending, and NextStage
 * clears it.
 */
#include "src/levels/tap_stages/Level_66.h"

#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/common/level_support.h"
#include "src/levels/tap_stages/tap_stage_support.h"

using mindbend::level::halted;
using mindbend::level::set_text;

void Level_66::start() {
    // Without a timer no countdown runs, so only taps can move the stages on.
    if (!isTimer) return;
    currenTime = maxTime;
    set_text(timerText, mindbend::tap_stages::seconds_text(currenTime));
    countdown_ = start_routine(countdown());
}

engine::routine Level_66::countdown() {
    while (!isGamerOver) {
        while (halted() || timerHalt) co_await engine::wait_frames(1);
        co_await engine::wait_seconds(1);
        // Tested again after the wait, since a panel or a stage delay may have begun during that
        // second.
        if (halted() || timerHalt) continue;
        currenTime -= 1;
        set_text(timerText, mindbend::tap_stages::seconds_text(currenTime));
        if (currenTime <= 0 && !isGamerOver) NextStage();
    }
}

void Level_66::stop_countdown() {
    stop_routine(countdown_);
    countdown_ = 0;
}

void Level_66::finish(bool right) {
    if (isTimer) stop_countdown();
    set_text(timerText, mindbend::tap_stages::stopped_text);
    if (right)
        AnswerRight();
    else
        AnswerWrong();
    isGamerOver = true;
}

void Level_66::IncrementTap() {
    if (isGamerOver || totalStages.empty()) return;
    tapCount += 1;
    const int need = totalStages[static_cast<std::size_t>(currentStage)].tapsNeed;
    if (currentStage + 1 == static_cast<int>(totalStages.size())) {
        if (tapCount == need) finish(true);
        return;
    }
    // The count is raised before this test, so a stage needing 0 never matches by tapping: one tap
    // makes it 1, and the clock then fails the level.
    if (tapCount != need) return;
    if (delayInStages) {
        // The clock has to stand still here, or it could run out and call NextStage before the
        // delayed call does. Taps still count during the delay: with a need of 2, a third tap
        // makes the delayed check fail.
        timerHalt = true;
        // The method is called by name, so this string has to follow any rename.
        invoke("NextStage", stage_delay_seconds);
    } else {
        NextStage();
    }
}

void Level_66::NextStage() {
    if (isGamerOver || totalStages.empty()) return;
    const std::size_t here = static_cast<std::size_t>(currentStage);
    if (tapCount != totalStages[here].tapsNeed) {
        finish(false);
        return;
    }
    // The clock ran out on a last stage that wanted no taps: it was left alone, as asked.
    if (here + 1 == totalStages.size()) {
        finish(true);
        return;
    }
    // With `maxTime` 3 the new stage shows 2 at once.
    currenTime = maxTime - 1;
    timerHalt = false;
    set_text(timerText, mindbend::tap_stages::seconds_text(currenTime));
    currentStage += 1;
    tapCount = 0;
    mindbend::tap_stages::show_stage(totalStages, here, here + 1);
    // When `questions` is shorter than the stage list, the later stages keep the last question
    // shown.
    if (isMultiQuestions && here + 1 < questions.size()) {
        GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
        if (ui && ui->Question_Text) ui->Question_Text->set_text(questions[here + 1]);
    }
}

void Level_66::WrongObjectTapped(engine::transform* t) {
    if (isGamerOver) return;
    // Set before the verdict, so a delayed NextStage still pending returns without deciding again.
    isGamerOver = true;
    if (isTimer) stop_countdown();
    PlaceMark(t);
    AnswerWrong();
}
