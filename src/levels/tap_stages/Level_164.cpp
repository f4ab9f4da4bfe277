/*
 * Scores taps by the phase they fall in. True and False flip `isClicked`, CheckIFClick reads it to
 * pick the counter and picture, and both the last tap and the end of the clock lead to NextStage.
 */
#include "src/levels/tap_stages/Level_164.h"

#include "src/levels/common/level_support.h"
#include "src/levels/tap_stages/tap_stage_support.h"

using mindbend::level::halted;
using mindbend::level::set_text;

void Level_164::start() {
    currenTime = maxTime;
    set_text(timerText, mindbend::tap_stages::plain_seconds_text(currenTime));
    countdown_ = start_routine(countdown());
}

engine::routine Level_164::countdown() {
    while (currenTime > 0) {
        // The second is taken off before the wait, so 0 still lasts a full second: a `maxTime` of
        // 3 ends after three waits.
        if (!halted()) currenTime -= 1;
        co_await engine::wait_seconds(1);
        set_text(timerText, mindbend::tap_stages::seconds_text(currenTime));
    }
    NextStage();
}

void Level_164::CheckIFClick(engine::sprite_renderer* r) {
    if (isClicked) {
        greenCounter += 1;
        if (r) r->set_picture(greenImage);
    } else {
        redCounter += 1;
        if (r) r->set_picture(redImage);
    }
    // Red taps use up the budget too: with `tapReq` 5, four green taps and one red end the level
    // with `greenCounter` at 4, which fails.
    nooftap += 1;
    if (nooftap == tapReq) NextStage();
}

void Level_164::CheckISClick(engine::sprite_renderer* r) {
    if (r) r->color = isClicked ? green : engine::color::white();
}

void Level_164::True() {
    isClicked = true;
}

void Level_164::False() {
    isClicked = false;
}

void Level_164::NextStage() {
    if (nooftap == tapReq) {
        stop_routine(countdown_);
        countdown_ = 0;
        if (greenCounter == tapReq)
            AnswerRight();
        else
            AnswerWrong();
    }
    if (currenTime <= 0) AnswerWrong();
}
