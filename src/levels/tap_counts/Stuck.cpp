/*
 * Counts taps against the current panel and schedules the picture change in a coroutine.
 */
#include "src/levels/tap_counts/Stuck.h"

#include "src/levels/tap_stages/tap_stage_support.h"

void Stuck::IncrementTap() {
    const auto here = static_cast<std::size_t>(currentStage);
    if (here >= totalPanels.size()) return;
    tapCount += 1;
    // Testing for equality lets the last panel win once: with `tapsNeed` 3 the third tap wins and
    // a fourth matches nothing.
    if (tapCount != totalPanels[here].tapsNeed) return;
    if (here + 1 == totalPanels.size()) {
        AnswerRight();
        return;
    }
    currentStage += 1;
    tapCount = 0;
    // The indices are passed along because `currentStage` has already moved on.
    start_routine(change_panel(here, here + 1));
}

engine::routine Stuck::change_panel(std::size_t from, std::size_t to) {
    co_await engine::wait_seconds(panel_change_seconds);
    mindbend::tap_stages::show_stage(totalPanels, from, to);
}
