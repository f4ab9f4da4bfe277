/*
 * Judges the gallery from two entry points, one for target hits and one for hostage hits, which
 * share the counters and `isGameover`. Only the winning hit sets that flag, and it then keeps
 * later hits from winning again or restarting the stage. A lost hostage leads through the check to
 * a delayed reset.
 */
#include "src/levels/chance_games/Level_62.h"

#include "src/levels/common/play_switches.h"

void Level_62::target_hit(HidePeekController& figure) {
    targetsEliminated += 1;
    // With `targetsToKill` at 4, hits 1 to 3 only knock the figure down and the fourth goes on to
    // win.
    if (targetsEliminated < targetsToKill || isGameover) {
        figure.knock_down();
        return;
    }
    isGameover = true;
    figure.stop_cycle();
    figure.isDead = true;
    figure.game_object().set_active(false);
    AnswerRight();
}

void Level_62::hostage_hit(HidePeekController& figure) {
    hostagesAlive -= 1;
    if (!isGameover) check_hostages();
    PlaceMark(&figure.transform());
    figure.stop_cycle();
    figure.game_object().set_active(false);
}

void Level_62::check_hostages() {
    // With the default 2 hostages and 2 to save, the first hostage hit leaves 1 and triggers the
    // restart.
    if (hostagesAlive >= hostagesToSave) return;
    for (const auto* list : {&targets, &hostages})
        for (const auto& f : *list)
            if (HidePeekController* h = f.get()) h->game_object().set_active(false);
    // Input stays off for the whole wait, until `ResetLevel` turns it on again.
    mindbend::play::show_input_switch(false);
    mindbend::play::show_cross_mark(true);
    start_routine(reset_later());
}

engine::routine Level_62::reset_later() {
    co_await engine::wait_seconds(reset_seconds);
    ResetLevel();
}

void Level_62::ResetLevel() {
    targetsEliminated = 0;
    hostagesAlive = hostages_at_start;
    for (const auto* list : {&targets, &hostages})
        for (const auto& f : *list)
            if (HidePeekController* h = f.get()) {
                h->isDead = false;
                h->game_object().set_active(true);
            }
    mindbend::play::recentre_check_mark();
    mindbend::play::show_input_switch(true);
    mindbend::play::show_cross_mark(false);
}
