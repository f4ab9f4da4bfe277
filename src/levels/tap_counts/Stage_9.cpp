#include "src/levels/tap_counts/Stage_9.h"

void Stage_9::AnswerRight() {
    count += 1;
    if (count == green_at && Green_Btn) Green_Btn->set_active(true);
    if (count == right_at) BaseStage::AnswerRight();
}

void Stage_9::ChcekIsDraging() {
    // A new drag owns the flag: the previous drag's pending lowering must not end it midway.
    stop_routine(lowering_);
    lowering_ = 0;
    isDraging = true;
}

void Stage_9::FsChcekIsDraging() {
    stop_routine(lowering_);
    lowering_ = start_routine(lower_flag());
}

void Stage_9::ifChcekIsDraging() {
    start_routine(check_flag());
}

engine::routine Stage_9::lower_flag() {
    co_await engine::wait_seconds(flag_seconds);
    isDraging = false;
}

engine::routine Stage_9::check_flag() {
    co_await engine::wait_seconds(check_seconds);
    if (!isDraging) AnswerWrong();
}
