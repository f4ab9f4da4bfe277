/*
 * Restarts a race whenever its countdown ends. Each frame lowers the time, and expiry starts
 * reset, which keeps isGameOver set while the scene is locked so that no second reset begins. Move
 * sets the same flag from outside when it touches the right goal, which stops the clock for good.
 */
#include "src/levels/timed_runs/TimeController.h"

#include "engine/core/runtime.h"
#include "src/levels/common/level_support.h"
#include "src/levels/timed_runs/Move.h"
#include "src/levels/timed_runs/timed_run_support.h"
#include "src/mechanics/drag/DragInput.h"

using mindbend::level::set_text;

void TimeController::start() {
    set_text(timeText, mindbend::timed_runs::seconds_text(currentTime));
    mindbend::timed_runs::bind_to_main_camera(rt(), timerCanvas);
}

void TimeController::update() {
    if (mindbend::level::halted() || isGameOver) return;
    currentTime -= static_cast<float>(rt().time().delta);
    set_text(timeText, mindbend::timed_runs::clock_text(currentTime));
    if (currentTime < 0) start_routine(reset());
}

void TimeController::lock(bool locked) {
    if (auto* move = game_object().get_component<Move>()) move->set_enabled(!locked);
    if (engine::object* line = finishLinePos.get())
        if (auto* drag = line->get_component<DragInput>()) drag->set_enabled(!locked);
}

engine::routine TimeController::reset() {
    isGameOver = true;
    currentTime = 0;
    lock(true);
    mindbend::timed_runs::show_cross_mark(true);
    co_await engine::wait_seconds(reset_seconds);
    if (_bikelevel)
        if (engine::audio_source* bike = _bike.get()) bike->play();
    // No wait follows, so unlocking and moving back happen in one go and the mover cannot step
    // from its old place in between.
    lock(false);
    if (const engine::object* start = targetStartPos.get())
        transform().set_position(start->transform().position());
    engine::object* line = finishLinePos.get();
    // Needs both objects; if either is missing the finish line stays where it is.
    if (const engine::object* start = finishLineStartPos.get(); line && start)
        line->transform().set_position(start->transform().position());
    mindbend::timed_runs::show_cross_mark(false);
    // Left at 0, the next frame would fall below zero and reset again.
    currentTime = run_seconds;
    isGameOver = false;
}
