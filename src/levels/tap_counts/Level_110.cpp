/*
 * Counts taps through a timed routine: input goes off at the tap and returns after the count,
 * unless that tap wins. The block keeps a second tap from starting another routine during the
 * wait.
 */
#include "src/levels/tap_counts/Level_110.h"

#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/drop_counter/drop_support.h"

namespace {

void set_input(bool on) {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->EventSystem) ui->EventSystem->set_active(on);
}

}  // namespace

void Level_110::IncrementCounter() {
    set_input(false);
    start_routine(count_tap());
}

engine::routine Level_110::count_tap() {
    co_await engine::wait_seconds(busy_seconds);
    // counter still holds the number of earlier taps, so the first tap marks crosses[0]; if the
    // list is too short, the tap counts without a mark.
    if (static_cast<std::size_t>(counter) < crosses.size())
        mindbend::drop::show(crosses[static_cast<std::size_t>(counter)].get());
    counter += 1;
    if (counter == taps_to_win) {
        mindbend::drop::toggle(objectsToEnable, objectsToDisable);
        mindbend::drop::play_stage_clip(*this, 0);
        AnswerRight();
    } else {
        set_input(true);
    }
}
