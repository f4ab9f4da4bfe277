/*
 * Runs the count as one coroutine whose id is kept in `count_`, so that StopCounter can cancel it
 * before it reaches the winning second.
 */
#include "src/levels/tap_stages/Level_111.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_111::start() {
    count_ = start_routine(count_up());
}

engine::routine Level_111::count_up() {
    for (;;) {
        co_await engine::wait_seconds(1);
        Counter += 1;
        if (Counter == seconds_to_win) {
            mindbend::drop::toggle(objectsToEnable, objectsToDisable);
            AnswerRight();
            co_return;
        }
    }
}

void Level_111::StopCounter() {
    stop_routine(count_);
    count_ = 0;
}
